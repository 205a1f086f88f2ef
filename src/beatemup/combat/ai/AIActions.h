#pragma once

#include "beatemup/combat/actions/AttackAction.h"

// The actions that only enemies have.
namespace Velmora {

enum class TauntID { Taunt1, Taunt2 };

/// Any attack at any height. From close by it is never the stepping thrust.
class RandomAttackAll final : public AttackAction {
public:
    void Execute(CombatController& controller) override;
};

/// One type of attack at any height.
class RandomAttackFromType final : public AttackAction {
public:
    void Execute(CombatController& controller) override;

    VELMORA_FIELDS(_randomFromAttackType)

private:
    AttackType _randomFromAttackType = AttackType::Slash;
};

class TauntAction final : public Action {
public:
    void Execute(CombatController& controller) override;
};

class TauntFinishAction final : public Action {
public:
    void Execute(CombatController& controller) override;
};

}  // namespace Velmora
