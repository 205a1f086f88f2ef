/*
 * Renders a recipe of nested layers into one channel of sound. Synthesiser walks the layers depth
 * first: it makes each copy of a layer from a source or from the mix of its inner layers, shapes
 * it and adds it to the mix around it. Pitch, stretch and depth are handed down on the way, and
 * one random stream is shared, so the order of layers and draws is part of the result.
 * RenderEffect then adds the room, folds or trims the end and sets the level last.
 */
#include "bake/sound/Effect.h"

#include "bake/sound/Sources.h"
#include "engine/data/Codec.h"

namespace Velmora::Bake {
namespace {

constexpr int kDeepestNesting = 16;
/// The ear sums a short sound over about this many seconds.
constexpr float kMoment = 0.2f;

// An empty sweep leaves the samples as they are. The cutoff is multiplied by the pitch, so the
// filter moves with the note, and it is worked out again every 32 samples, since Tune costs a
// tangent.
void ApplyFilter(Samples& samples, const Sweep& hertz, float Filter::Output::* output, float q, float pitch) {
    if (hertz.points.empty()) return;
    Filter filter(1000, q);
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % 32 == 0) filter.Tune(hertz.At(static_cast<float>(i) / samples.size()) * pitch, q);
        samples[i] = filter.Next(samples[i]).*output;
    }
}

void ApplyEnvelope(Samples& samples, const Layer& layer) {
    const bool fadesByItself = !layer.wave || layer.wave == Wave::body || layer.wave == Wave::tune;
    const bool swells = !layer.swell.points.empty();
    // Falls by 45 decibels over the whole length, unless a swell sets the level or the sound dies
    // away by itself.
    const float decay = fadesByItself || swells ? 1 : Gain(-45.0f / samples.size());
    const float attack = layer.attack * kSampleRate;
    constexpr float kRelease = 0.003f * kSampleRate;
    float level = 1;
    for (size_t i = 0; i < samples.size(); ++i, level *= decay) {
        if (swells) level = layer.swell.At(static_cast<float>(i) / samples.size());
        // The first and last samples come out at 0, which keeps a copy from starting or stopping
        // with a click.
        samples[i] *= level * std::min({1.0f, i / attack, (samples.size() - 1 - i) / kRelease});
        if (layer.flutter.y > 0)
            samples[i] *= 1 - layer.flutter.y * (0.5f + 0.5f * std::sin(2 * kPi * layer.flutter.x * i / kSampleRate));
    }
}

/// Leaves the peak at 1, so that a layer's gain means the same whatever it is made of.
void Shape(Samples& samples, const Layer& layer, float pitch) {
    ApplyFilter(samples, layer.low, &Filter::Output::low, layer.q, pitch);
    ApplyFilter(samples, layer.band, &Filter::Output::band, layer.q, pitch);
    ApplyFilter(samples, layer.high, &Filter::Output::high, layer.q, pitch);
    ApplyEnvelope(samples, layer);
    Scale(samples, 1 / Peak(samples));
    // Dividing by the tanh of the drive keeps a peak of 1 at 1.
    if (layer.drive > 0)
        for (float& sample : samples) sample = std::tanh(sample * layer.drive) / std::tanh(layer.drive);
}

/// A blow is nearly all peak. Rounding that off lets it be as loud as it should without clipping.
void RoundOffPeaks(Channels& sound, float loudness) {
    Scale(sound[0], Gain(loudness - Loudness(sound, kMoment)));
    // A sample of 1.32 becomes 0.66 * tanh(2), about 0.64. This lowers the loudness again, so
    // RenderEffect normalises afterwards.
    for (float& sample : sound[0]) sample = kHighestPeak * std::tanh(sample / kHighestPeak);
}

class Synthesiser {
public:
    Synthesiser(const Json& kit, float loop, std::uint64_t seed) : _kit(kit), _loop(loop), _random(seed) {}

    Samples Mix(const std::vector<Layer>& layers, Variation variation, int depth) {
        Samples mix;
        for (const Layer& layer : layers) {
            if (depth > kDeepestNesting) throw Error("{}: a part uses itself", layer.where);
            Place(mix, layer, variation, depth);
        }
        return mix;
    }

private:
    void Place(Samples& mix, const Layer& layer, Variation outer, int depth) {
        const std::vector<Layer> inner = layer.use.empty() ? layer.layers : Part(layer);
        const float stretch = outer.stretch * layer.stretch;
        // Spacing belongs to the parent's time, so it uses the outer stretch; the layer's own
        // stretch acts on what is inside a copy.
        for (int i = 0, count = Repeats(layer, outer.stretch); i < count; ++i) {
            const float note = layer.notes.empty() ? 0 : layer.notes[i % layer.notes.size()];
            const float semitones = layer.pitch + note + layer.scatter.y * _random.Range(-1.0f, 1.0f);
            const Variation variation{outer.pitch * std::exp2(semitones / 12), stretch};
            Samples sound = layer.wave ? RenderSource(layer, variation, _random) : Mix(inner, variation, depth + 1);
            Shape(sound, layer, variation.pitch);
            const float start = layer.at + i * layer.every + layer.scatter.x * _random.Value();
            // With gain -6 and fall 3, the third copy plays at -12 before scatter.
            const float decibels = layer.gain - i * layer.fall - layer.scatter.z * _random.Value();
            MixInto(mix, sound, SampleCount(start * outer.stretch), Gain(decibels));
        }
    }

    int Repeats(const Layer& layer, float stretch) const {
        // Two repeats of three notes make six copies; an empty list counts as one note.
        if (!layer.fills) return layer.repeat * std::max<int>(1, layer.notes.size());
        if (_loop <= 0) throw Error("{}: only a loop can be filled", layer.where);
        // A loop of 4 seconds with a copy every 0.3 needs 14, and what overhangs the end is folded
        // back later.
        return static_cast<int>(std::ceil(_loop / (layer.every * stretch)));
    }

    std::vector<Layer> Part(const Layer& layer) const {
        const Json* found = _kit.Find(layer.use);
        if (!found) throw Error("{}: the kit has no part \"{}\"", layer.where, layer.use);
        // A copy, so that the values put in for one use don't reach the next.
        Json part = *found;
        Substitute(part, layer.with);
        return FromJson<std::vector<Layer>>(part);
    }

    const Json& _kit;
    const float _loop;
    RandomSource _random;
};

}  // namespace

Samples RenderEffect(const Effect& effect, const Json& kit, std::uint64_t seed) {
    Channels sound = {Synthesiser(kit, effect.loop, seed).Mix(effect.layers, {}, 0)};
    if (effect.reverb.x > 0) AddReverb(sound[0], effect.reverb.x, effect.reverb.y);
    // Rumble that no small speaker plays would only use up headroom.
    ApplyFilter(sound[0], {{40}}, &Filter::Output::high, 0.7f, 1);
    if (effect.loop > 0)
        FoldIntoLoop(sound[0], SampleCount(effect.loop));
    else
        TrimTail(sound[0]);
    RoundOffPeaks(sound, effect.loudness);
    Normalise(sound, effect.loudness, kMoment);
    return std::move(sound[0]);
}

}  // namespace Velmora::Bake
