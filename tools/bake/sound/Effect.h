#pragma once

#include <cstdint>

#include "bake/sound/Layer.h"
#include "bake/sound/Signal.h"

namespace Velmora::Bake {

/// The recipe of one sound.
struct Effect {
    std::vector<Layer> layers;
    /// Decibels, over its loudest fifth of a second.
    float loudness = -20;
    Vec2 reverb{0};  // seconds, share
    /// The length of a sound that loops; 0 for one that ends.
    float loop = 0;

    VELMORA_FIELDS(layers, loudness, reverb, loop)
};

/// `kit` holds the named lists of layers that a recipe may `use`. The same seed gives the same sound.
Samples RenderEffect(const Effect& effect, const Json& kit, std::uint64_t seed);

}  // namespace Velmora::Bake
