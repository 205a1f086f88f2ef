/*
 * Makes the raw samples of a layer from its wave, before filters and envelope. Most waves last for
 * the layer's stretched length; a tune lasts as long as its notes ring. The oscillators build on
 * Each, which calls them once a sample in order, because Advance carries the phase from one sample
 * to the next. Random draws come from the caller's stream and move it on.
 */
#include "bake/sound/Sources.h"

#include "bake/sound/Midi.h"
#include "bake/sound/Studio.h"

namespace Velmora::Bake {
namespace {

/// The first three resonances of the mouth, in hertz. "v" is the vowel of "cut", "r" that of "her".
Vec3 Formants(char vowel) {
    static const std::map<char, Vec3> kMouths = {
        {'a', {760, 1180, 2550}}, {'e', {540, 1800, 2500}}, {'i', {310, 2200, 2950}}, {'o', {500, 860, 2450}},
        {'u', {330, 800, 2300}},  {'v', {620, 1220, 2450}}, {'r', {480, 1350, 1750}}, {'m', {250, 1000, 2200}},
    };
    // Throws for other letters, which Layer::OnRead has already turned away.
    return kMouths.at(vowel);
}

class Source {
public:
    Source(const Layer& layer, Variation variation, RandomSource& random)
        : _layer(layer),
          _variation(variation),
          _random(random),
          _count(SampleCount(layer.length * variation.stretch)) {}

    Samples Render() {
        // The wave must be set; Synthesiser renders layers without one from their inner layers.
        switch (*_layer.wave) {
            case Wave::sine: return Each([&](size_t i) { return Advance(i), std::sin(2 * kPi * _phase); });
            case Wave::saw: return Each([&](size_t i) { return Saw(i); });
            case Wave::noise: return Each([&](size_t) { return Noise(); });
            // Step serves as a threshold for a random draw, so crackles fall irregularly, and more
            // often as hz rises.
            case Wave::crackle: return Each([&](size_t i) { return _random.Value() < Step(i) ? Noise() : 0; });
            case Wave::creak: return Each([&](size_t i) { return Advance(i) ? _random.Range(0.5f, 1.0f) : 0; });
            case Wave::body: return Body();
            case Wave::pluck: return Pluck();
            case Wave::voice: return Voice();
            case Wave::tune: return Tune();
        }
        return {};
    }

private:
    Samples Each(const auto& sampleAt) const {
        Samples samples(_count);
        for (size_t i = 0; i < _count; ++i) samples[i] = sampleAt(i);
        return samples;
    }

    float Noise() { return _random.Range(-1.0f, 1.0f); }
    float Progress(size_t i) const { return static_cast<float>(i) / _count; }

    /// Cycles a sample.
    float Step(size_t i) const {
        // At 440 hertz and pitch 2 this is 880 / 44100, about 0.02 cycles.
        const float step = _layer.hz.At(Progress(i)) * _variation.pitch / kSampleRate;
        if (_layer.vibrato.y == 0) return step;
        return step * std::exp2(_layer.vibrato.y / 12 * std::sin(2 * kPi * _layer.vibrato.x * i / kSampleRate));
    }

    /// True when a cycle ends. A rough sound gives each cycle a length of its own.
    bool Advance(size_t i) {
        _step = Step(i) * _unevenness;
        _phase += _step;
        if (_phase < 1) return false;
        _phase -= std::floor(_phase);
        // Drawn once a cycle, so the pitch wavers between cycles and not within one.
        _unevenness = 1 + _layer.rough * Noise();
        return true;
    }

    /// The jump is rounded off over two samples, or its overtones would fold back as whistles.
    float Saw(size_t i) {
        // Has to come first, as it sets both the phase and the step used below.
        Advance(i);
        const float after = std::max(0.0f, 1 - _phase / _step);
        const float before = std::max(0.0f, 1 - (1 - _phase) / _step);
        // Right after the jump, phase 0 gives -1 + 1, and right before it, phase 1 gives 1 - 1, so
        // both sides meet at 0.
        return 2 * _phase - 1 + after * after - before * before;
    }

    // Adds up one dying sine for each mode. The pitch is read once, at the start, so a sweep of hz
    // has no effect beyond its first point.
    Samples Body() {
        Samples samples(_count);
        for (const Vec3 mode : _layer.modes) {
            const float step = Step(0) * mode.x * (1 + _layer.rough * Noise());
            // Leaves out modes above 17640 hertz, close to the limit of the sample rate. The
            // random draw is already made, so later modes stay the same.
            if (step > 0.4f) continue;
            const size_t ringing = std::min(_count, static_cast<size_t>(_count * mode.z));
            const float decay = Gain(-60.0f / ringing);
            float level = mode.y;
            for (size_t i = 0; i < ringing; ++i, level *= decay) samples[i] += level * std::sin(2 * kPi * step * i);
        }
        return samples;
    }

    Samples Pluck() {
        // Averaging two neighbours adds half a sample of delay, which is taken off here. At 440
        // hertz a cycle is 100.23 samples, so the period is 100 and the loop 100.5.
        const size_t period = std::max<size_t>(2, std::lround(1 / Step(0) - 0.5f));
        Samples samples(_count);
        // The first period + 1 samples are noise, so that both neighbours exist from then on. The
        // averaging dulls the tone as it rings.
        for (size_t i = 0; i < _count; ++i)
            samples[i] = i <= period ? Noise() : (samples[i - period] + samples[i - period - 1]) / 2;
        return samples;
    }

    // Spreads the vowels evenly over the length. For "ae" at progress 0.5 the first resonance is
    // halfway from 760 to 540, at 650, before pitch is applied.
    Vec3 Mouth(float progress) const {
        const std::string& vowels = _layer.vowels;
        const float place = progress * (vowels.size() - 1);
        const auto before = static_cast<size_t>(place);
        const char next = vowels[std::min(before + 1, vowels.size() - 1)];
        // A voice an octave higher comes from a throat only a fifth or so shorter.
        return Lerp(Formants(vowels[before]), Formants(next), place - before) * std::pow(_variation.pitch, 0.28f);
    }

    Samples Voice() {
        constexpr Vec3 kLevels{1, -0.7f, 0.4f};
        constexpr Vec3 kSharpness{6, 9, 12};
        // These tunings are replaced at sample 0, before the filters are first used.
        std::array<Filter, 3> formants{{{500, 1}, {500, 1}, {500, 1}}};
        return Each([&](size_t i) {
            if (i % 64 == 0) {
                const Vec3 mouth = Mouth(Progress(i));
                for (int f = 0; f < 3; ++f) formants[f].Tune(mouth[f], kSharpness[f]);
            }
            const float cords = Saw(i);
            // The noise swells and sinks with the cords, so that breath sounds like part of the
            // voice.
            const float air = Lerp(cords, Noise() * (1.5f + 0.5f * cords), _layer.breath);
            float sound = 0;
            for (int f = 0; f < 3; ++f) sound += kLevels[f] * formants[f].Next(air).band;
            return sound;
        });
    }

    Samples Tune() const {
        Track track{.instrument = _layer.instrument};
        track.notes = ReadAbc(fmt::format("X:1\nT:Phrase\nM:none\nL:1/16\nK:C\n{}\n", _layer.abc), _layer.where).melody;
        // Keys are whole semitones, so the pitch is rounded: a ratio of 1.5 is 7.02 semitones and
        // adds 7.
        for (Note& note : track.notes) note.key += RoundHalfEven(12 * std::log2(_variation.pitch));
        // The phrase is written in sixteenths, four to a quarter, so the layer's length is that of
        // one sixteenth: 0.2 gives 0.8 seconds a quarter.
        const Channels played = Perform({track}, 4 * _layer.length * _variation.stretch);
        Samples samples = played[0];
        MixInto(samples, played[1], 0, 1);
        TrimTail(samples);
        return samples;
    }

    const Layer& _layer;
    const Variation _variation;
    RandomSource& _random;
    const size_t _count;
    float _phase = 0;
    float _step = 0;
    float _unevenness = 1;
};

}  // namespace

Samples RenderSource(const Layer& layer, Variation variation, RandomSource& random) {
    return Source(layer, variation, random).Render();
}

}  // namespace Velmora::Bake
