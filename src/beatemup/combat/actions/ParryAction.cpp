/*
 * Leads a fighter from guard to counter and back. RaiseGuard sets both the hold flag and the
 * ParryHold action; ParryTarget changes the action but leaves the flag up. ParryTargetReset can
 * therefore tell whether to return to the guard or to let it go through ParryHoldRelease.
 */
#include "beatemup/combat/actions/ParryAction.h"

#include "beatemup/combat/fighter/CombatController.h"

namespace Velmora {

void ParryAction::Execute(CombatController& controller) {
    if (!controller._selfModule->CanPerformAction()) return;
    controller._animator->SetBool(FighterParameters::ParryHold, true);
    RaiseGuard(controller);
}

void ParryAction::RaiseGuard(CombatController& controller) {
    controller._selfModule->_isInParryHold = true;
    controller._selfModule->_combatAction = CombatActions::ParryHold;
    controller.SetAnimatorUpperbodyLayer(true);
}

void ParryAction::ParryTarget(CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    // Takes over the type and height of the incoming blow, so that ShowAttack presents a parry
    // that matches it.
    self._attackType = controller._targetModule->_attackType;
    self._attackPosition = controller._targetModule->_attackPosition;
    controller._animator->SetBool(FighterParameters::Parry, true);
    controller.ShowAttack(self._attackType, self._attackPosition);
    controller.SetAnimatorUpperbodyLayer(false);
    self._combatAction = CombatActions::ParryAttack;
}

void ParryAction::ParryTargetReset(CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    controller._animator->SetBool(FighterParameters::Parry, false);
    // A hit or a death that cut the parry short keeps its own state.
    if (self._combatAction == CombatActions::ParryAttack) self._combatAction = CombatActions::ParryHold;
    // The flag tells that the guard is still wanted, the action that nothing else has taken over.
    // If a hit has set TakeDamage meanwhile, the guard is released although the flag is up.
    if (self._isInParryHold && self._combatAction == CombatActions::ParryHold)
        controller.SetAnimatorUpperbodyLayer(true);
    else
        ParryHoldRelease(controller);
}

void ParryAction::ParryHoldRelease(CombatController& controller) {
    controller._animator->SetBool(FighterParameters::ParryHold, false);
    controller._selfModule->_isInParryHold = false;
    controller._selfModule->Finish(CombatActions::ParryHold);
    controller.SetAnimatorUpperbodyLayer(false);
}

void AIParryExit::Execute(CombatController& controller) {
    // Dropping the flag first forces ParryTargetReset into its release branch; otherwise a fighter
    // in ParryHold would go back to guarding.
    controller._selfModule->_isInParryHold = false;
    ParryTargetReset(controller);
}

}  // namespace Velmora
