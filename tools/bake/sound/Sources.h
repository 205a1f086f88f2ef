#pragma once

#include "bake/sound/Layer.h"
#include "bake/sound/Signal.h"
#include "engine/core/RandomSource.h"

namespace Velmora::Bake {

/// What the layers around a layer do to it.
struct Variation {
    /// Multiplies every frequency.
    float pitch = 1;
    /// Multiplies every time.
    float stretch = 1;
};

/// The raw sound of a layer that has a wave, before its filters and envelope.
Samples RenderSource(const Layer& layer, Variation variation, RandomSource& random);

}  // namespace Velmora::Bake
