#pragma once

#include <optional>

#include "bake/sound/Band.h"
#include "bake/sound/Effect.h"

namespace Velmora::Bake {

/// How one tune is played.
struct Arrangement {
    std::vector<Player> band;
    int times = 1;
    /// Decibels, over its loudest three seconds.
    float loudness = -22;
    /// Surf, wind or birds to lie under it. It loops with the tune.
    std::optional<Effect> over;

    VELMORA_FIELDS(band, times, loudness, over)
};

/// `source` names the tune in errors.
Score ReadTune(const std::string& abc, const std::string& source);
/// A stereo loop of a whole number of bars.
Channels RenderMusic(const std::string& abc, const std::string& source, const Arrangement& piece, const Json& kit);

}  // namespace Velmora::Bake
