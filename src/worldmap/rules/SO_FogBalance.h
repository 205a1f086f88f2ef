#pragma once

#include <vector>

#include "foundation/base/BuildScriptTemplate.h"
#include "worldmap/rules/FogData.h"

namespace Velmora {

struct FogBalance {
    VELMORA_FIELDS(_fog)

    std::vector<FogData> _fog;
};

/// The starting state of every piece of fog, in the order of the pieces.
class SO_FogBalance final : public BuildScriptTemplate<FogBalance> {};

}  // namespace Velmora
