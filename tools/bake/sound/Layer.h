#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"

namespace Velmora::Bake {

/// A value that changes over a layer's length: one number, or several evenly spaced ones.
struct Sweep {
    std::vector<float> points;

    void Read(const Json& json, const ReadContext&);
    float At(float progress) const;
};

enum class Wave { sine, saw, noise, crackle, creak, body, pluck, voice, tune };

/// One node of a recipe: a source, a part of the kit or a group, and how it is placed. docs/sound.md explains each key.
struct Layer {
    std::optional<Wave> wave;
    std::string use;
    Json with = Json::Object();
    std::vector<Layer> layers;

    float length = 0.2f;
    Sweep hz{{440}};
    std::vector<Vec3> modes;  // frequency ratio, level, share of the length that it rings for
    std::string vowels = "a";
    float breath = 0.1f;
    float rough = 0;
    Vec2 vibrato{0};  // hertz, semitones
    std::string abc;
    int instrument = 0;

    Sweep low, band, high;
    float q = 0.8f;
    float attack = 0.0004f;
    Sweep swell;
    Vec2 flutter{0};  // hertz, depth
    float drive = 0;

    float at = 0;
    float gain = 0;
    float pitch = 0;
    float stretch = 1;

    int repeat = 1;
    std::vector<float> notes;
    bool fills = false;
    float every = 0.1f;
    float fall = 0;
    Vec3 scatter{0};  // seconds, semitones, decibels

    /// Where it was written.
    std::string where;

    VELMORA_FIELDS(wave, use, with, layers, length, hz, modes, vowels, breath, rough, vibrato, abc, instrument, low,
                   band, high, q, attack, swell, flutter, drive, at, gain, pitch, stretch, repeat, notes, fills, every,
                   fall, scatter)
    void OnRead(const Json& json);
};

}  // namespace Velmora::Bake
