/*
 * Carries a normal attack from start to end through flags on the fighter's module. Execute copies
 * the type and position from the asset to the module, so the static steps that follow read the
 * running attack from there. VerifyAttackSuccess settles the blow in a fixed order: dead target,
 * clash, range, parry, hit. AttackBlocked, BlockedFinished and ReleaseAction then trade the
 * animator's flags and give the fighter back his freedom to act.
 */
#include "beatemup/combat/actions/AttackAction.h"

#include "beatemup/combat/fighter/CombatController.h"
#include "beatemup/combat/rules/CharacterDataModel.h"

namespace Velmora {

void AttackAction::Execute(CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    if (!self.CanPerformAction()) return;
    self._isAttackingNormal = true;
    self._attackType = _attackType;
    self._attackPosition = _attackPosition;
    controller._animator->SetBool(FighterParameters::Attack, true);
    controller.ShowAttack(_attackType, _attackPosition);
    self._combatAction = CombatActions::Attack;
    // A new attack cannot clash yet but can still be broken off; IsInEarlyAttackFrames reads the
    // second flag.
    self._canSwordsClash = false;
    self._canCancelAttack = true;
    self._onAttackStart.Raise();
}

void AttackAction::VerifyAttackSuccess(CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    CharacterModule& target = *controller._targetModule;
    if (target.IsDead()) return;
    // Tested before the range, so two blades can meet even if the target himself is out of reach.
    // Two Head attacks with both flags up clash; Head against Legs goes on to the range check.
    if (HaveAttacksClashed(controller)) {
        AttacksClashed(controller);
        return;
    }
    if (!controller._battleModule->IsInAttackRange(controller)) return;
    // Either sign of a guard is enough, and the height of the blow is not compared.
    if (target._isInParryHold || target._combatAction == CombatActions::ParryHold) {
        target._onParryFrame.Raise();
        self._onAttackBlocked.Raise(self._attackPosition);
        return;
    }
    self._characterData->MeleeAttack(target, self._attackType, self._attackPosition, 100);
    self._onAttackHitTarget.Raise();
}

bool AttackAction::HaveAttacksClashed(const CombatController& controller) {
    const CharacterModule& self = *controller._selfModule;
    const CharacterModule& target = *controller._targetModule;
    return self._canSwordsClash && target._canSwordsClash && self._attackPosition == target._attackPosition;
}

void AttackAction::AttacksClashed(CombatController& controller) {
    const AttackPosition position = controller._selfModule->_attackPosition;
    for (CharacterModule* fighter : {controller._selfModule, controller._targetModule}) {
        fighter->_onAttackBlocked.Raise(position);
        fighter->_onParryFrameEffects.Raise();
    }
    // Clearing both flags keeps the other fighter's own check from finding the same clash again.
    controller._selfModule->_canSwordsClash = controller._targetModule->_canSwordsClash = false;
}

void AttackAction::AttackBlocked(CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    self._wasBlocked = true;
    self._canSwordsClash = false;
    // A clash can stop an enemy in his wind-up, which he would otherwise be free to act out of.
    self._canCancelAttack = false;
    self._combatAction = CombatActions::AttackBlocked;
    controller._animator->SetBool(FighterParameters::Attack, false);
    controller._animator->SetBool(FighterParameters::Blocked, true);
}

void AttackAction::BlockedFinished(CombatController& controller) {
    controller._selfModule->Reset();
    controller._selfModule->Finish(CombatActions::AttackBlocked);
    controller._animator->SetBool(FighterParameters::Blocked, false);
}

void AttackAction::ReleaseAction(CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    // A blocked attack is left alone here, because BlockedFinished resets it when the recoil is
    // over.
    if (!self._wasBlocked) self.Reset();
    self.Finish(CombatActions::Attack);
    controller._animator->SetBool(FighterParameters::Attack, false);
}

}  // namespace Velmora
