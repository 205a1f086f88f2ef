#pragma once

#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Bake {

inline constexpr int kSampleRate = 44100;
/// Leaves room for the encoder's overshoot and for music underneath.
inline constexpr float kHighestPeak = 0.66f;

/// One channel, with full scale at 1.
using Samples = std::vector<float>;
/// One channel, or left and right.
using Channels = std::vector<Samples>;

size_t SampleCount(float seconds);
float Gain(float decibels);
float Peak(const Samples& samples);
void Scale(Samples& samples, float gain);
/// Adds `sound` from sample `start` on, making `mix` longer if it has to.
void MixInto(Samples& mix, const Samples& sound, size_t start, float gain);

/// A two-pole filter that stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    Filter(float hertz, float resonance) { Tune(hertz, resonance); }
    void Tune(float hertz, float resonance);

    Output Next(float input) {
        const float band = _feedback * (_first + _slope * (input - _second));
        const float low = _second + _slope * band;
        _first = 2 * band - _first;
        _second = 2 * low - _second;
        return {low, band * _damping, input - _damping * band - low};
    }

private:
    float _slope = 0, _damping = 0, _feedback = 0;
    float _first = 0, _second = 0;
};

/// Adds the echo of a room that takes `seconds` to fall silent; `share` is its level against the dry sound.
void AddReverb(Samples& samples, float seconds, float share);
/// Cuts the end off from where it can no longer be heard.
void TrimTail(Samples& samples);
/// Makes a loop of `length` samples: whatever rings on past its end is heard over its start.
void FoldIntoLoop(Samples& samples, size_t length);

/// The level in decibels of the loudest stretch of `seconds`, with the bass counting as little as it does to the ear.
float Loudness(const Channels& channels, float seconds);
/// Brings that level to `decibels`, or as near to it as leaves headroom above the highest peak.
void Normalise(Channels& channels, float decibels, float seconds);

}  // namespace Velmora::Bake
