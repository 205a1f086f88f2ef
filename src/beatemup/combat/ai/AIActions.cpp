/*
 * Fills in an attack or taunt at random and starts it. The attack variants write their choice into
 * the inherited fields and leave the rest to AttackAction::Execute, while the taunts set the
 * action and animator flags themselves.
 */
#include "beatemup/combat/ai/AIActions.h"

#include "beatemup/combat/fighter/CombatController.h"
#include "engine/platform/Random.h"

namespace Velmora {
namespace {

/// Any enumerator from the first up to and including `last`.
template <class E>
E RandomUpTo(E last) {
    // The upper bound is exclusive, hence the 1 added: for Taunt2, which is 1, the range is 0 to 2
    // and yields 0 or 1.
    return static_cast<E>(Random::Range(0, static_cast<int>(last) + 1));
}

}  // namespace

void RandomAttackAll::Execute(CombatController& controller) {
    const bool isClose = controller._battleModule->IsInMinAttackRange(controller);
    // Relies on the order of the enumerators, since ending at Thrust leaves out those after it.
    _attackType = RandomUpTo(isClose ? AttackType::Thrust : AttackType::ThrustWithStep);
    _attackPosition = RandomUpTo(AttackPosition::Head);
    // The fields have changed even if the attack is refused here, but the fighter's module has
    // not.
    AttackAction::Execute(controller);
}

void RandomAttackFromType::Execute(CombatController& controller) {
    _attackType = _randomFromAttackType;
    _attackPosition = RandomUpTo(AttackPosition::Head);
    AttackAction::Execute(controller);
}

void TauntAction::Execute(CombatController& controller) {
    if (!controller._selfModule->CanPerformAction()) return;
    controller._selfModule->_combatAction = CombatActions::Taunt;
    controller._animator->SetBool(FighterParameters::Taunt, true);
    controller._animator->SetInt(FighterParameters::TauntID, static_cast<int>(RandomUpTo(TauntID::Taunt2)));
}

void TauntFinishAction::Execute(CombatController& controller) {
    controller._animator->SetBool(FighterParameters::Taunt, false);
}

}  // namespace Velmora
