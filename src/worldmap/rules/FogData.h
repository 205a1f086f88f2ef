#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace Velmora {

enum class MapPartDifficulty { None = -1, DifficultyOne, DifficultyTwo, DifficultyThree };

/// The state of one piece of fog, as it starts and as it is saved.
struct FogData {
    VELMORA_FIELDS(Name, _unlocked, _difficultyZone)

    /// A label for whoever reads the balance. Saves leave it empty.
    std::string Name;
    bool _unlocked = false;
    MapPartDifficulty _difficultyZone = MapPartDifficulty::DifficultyOne;
};

}  // namespace Velmora
