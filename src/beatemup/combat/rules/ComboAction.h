#pragma once

#include "engine/data/Asset.h"

namespace Velmora {

class PlayerCombatController;

/// What a combo card does once its pattern has been drawn.
class ComboAction : public Asset {
public:
    virtual void Execute(PlayerCombatController& player) = 0;
};

}  // namespace Velmora
