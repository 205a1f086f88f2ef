/*
 * Measures and reshapes buffers of samples, mostly in place. AddReverb sums parallel combs and
 * sends the result through a row of diffusers, while Normalise relies on Loudness and Peak to
 * choose a single gain.
 */
#include "bake/sound/Signal.h"

#include "engine/core/Math.h"

namespace Velmora::Bake {
namespace {

void AddComb(Samples& wet, const Samples& dry, size_t delay, float seconds) {
    // Each trip round the line loses its share of 60 decibels: a delay of 2141 samples and a
    // second of reverb give about -2.9 a trip.
    const float feedback = Gain(-60.0f * delay / SampleCount(seconds));
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        wet[i] += line[at];
        // Smooths what is fed back, so that high tones die away sooner than low ones.
        dulled += 0.55f * (line[at] - dulled);
        line[at] = dry[i] + dulled * feedback;
    }
}

// An all-pass: it smears echoes in time but leaves the level of each frequency alone. The old
// value has to be read before its slot is overwritten.
void Diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + 0.6f * delayed;
        samples[i] = delayed - 0.6f * line[i % delay];
    }
}

// Starts just above 0, so that AddReverb can divide by the energy of silence.
float Energy(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 1e-12f);
}

}  // namespace

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::max(0.0, std::round(double{seconds} * kSampleRate)));
}

float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Peak(const Samples& samples) {
    // The floor lets callers divide by the peak of a silent sound.
    float peak = 1e-9f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Scale(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void MixInto(Samples& mix, const Samples& sound, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

void Filter::Tune(float hertz, float resonance) {
    // The tangent runs off to infinity at half the sample rate, so cutoffs stop at 0.45 of it, or
    // 19845 hertz.
    _slope = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
    _damping = 1 / resonance;
    _feedback = 1 / (1 + _slope * (_slope + _damping));
}

void AddReverb(Samples& samples, float seconds, float share) {
    // The combs write no further than the dry sound goes, so the silence for the tail is added
    // first.
    samples.resize(samples.size() + SampleCount(seconds));
    Samples wet(samples.size());
    // Prime lengths, so that no two echoes keep falling together.
    for (const size_t delay : {887, 1049, 1213, 1399, 1571, 1753, 1949, 2141}) AddComb(wet, samples, delay, seconds);
    for (const size_t delay : {487, 293, 173, 79}) Diffuse(wet, delay);
    MixInto(samples, wet, 0, share * std::sqrt(Energy(samples) / Energy(wet)));
}

void TrimTail(Samples& samples) {
    const float audible = Peak(samples) * Gain(-50);
    while (!samples.empty() && std::abs(samples.back()) < audible) samples.pop_back();
    const size_t fade = std::min(samples.size() / 4, SampleCount(0.02f));
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void FoldIntoLoop(Samples& samples, size_t length) {
    // The remainder lets a tail longer than the loop wrap more than once: with length 100, sample
    // 250 lands on 50. The length must be at least 1.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float Loudness(const Channels& channels, float seconds) {
    // Entry n holds the energy of the first n samples over all channels, so a window's energy is
    // one subtraction. No channel may be longer than the first.
    std::vector<double> energyBefore(channels[0].size() + 1);
    for (const Samples& channel : channels) {
        Filter ear(120, 0.6f);
        double energy = 0;
        for (size_t i = 0; i < channel.size(); ++i) {
            const float heard = ear.Next(channel[i]).high;
            energy += heard * heard;
            energyBefore[i + 1] += energy;
        }
    }
    const size_t window = SampleCount(seconds);
    double loudest = 1e-12;
    for (size_t end = 0; end < energyBefore.size(); ++end)
        loudest = std::max(loudest, energyBefore[end] - energyBefore[end - std::min(end, window)]);
    // Divides by the full window even if the sound is shorter, so a steady tone that fills half of
    // it reads 3 decibels lower.
    return static_cast<float>(10 * std::log10(loudest / (window * channels.size())));
}

void Normalise(Channels& channels, float decibels, float seconds) {
    float gain = Gain(decibels - Loudness(channels, seconds));
    // One gain serves all channels, which keeps the balance between left and right.
    for (const Samples& channel : channels) gain = std::min(gain, kHighestPeak / Peak(channel));
    for (Samples& channel : channels) Scale(channel, gain);
}

}  // namespace Velmora::Bake
