#pragma once

#include "beatemup/combat/actions/Action.h"
#include "beatemup/combat/rules/CombatIds.h"

namespace Velmora {

/// A sword attack, from its wind-up to its end. The events of its clip drive everything after `Execute`.
class AttackAction : public Action {
public:
    void Execute(CombatController& controller) override;

    /// The blade has arrived: it clashes, falls short, is parried or hits.
    static void VerifyAttackSuccess(CombatController& controller);
    static void AttackBlocked(CombatController& controller);
    static void BlockedFinished(CombatController& controller);
    static void ReleaseAction(CombatController& controller);

    VELMORA_FIELDS(_attackType, _attackPosition)

    AttackType _attackType = AttackType::Slash;
    AttackPosition _attackPosition = AttackPosition::Legs;

private:
    static bool HaveAttacksClashed(const CombatController& controller);
    static void AttacksClashed(CombatController& controller);
};

}  // namespace Velmora
