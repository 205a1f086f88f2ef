#pragma once

#include "engine/core/Globals.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Keeps what belongs to one attempt at a level.
class vGameController_Velmora final : public Component {
public:
    /// The gold picked up so far. Only a win pays it out.
    static inline const PerGame<int> kAccumulatedGold;

private:
    void OnStart() override { *kAccumulatedGold = 0; }
};

}  // namespace Velmora
