#pragma once

#include "engine/data/Asset.h"

namespace Velmora {

class CombatController;

/// Something that a fighter can start. The player's controller and the enemies' state graph run the same ones.
class Action : public Asset {
public:
    virtual void Execute(CombatController& controller) = 0;
};

}  // namespace Velmora
