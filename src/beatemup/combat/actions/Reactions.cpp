/*
 * Puts a fighter into the hit or death state and brings him out of a hit. TakeDamageEnter copies
 * the blow from the attacker's module, so it has to run while the attack's values still stand
 * there. It and TakeDamageFinished share the TakeDamage_Reset animator flag, which tells a
 * restarted reaction from one that has run out.
 */
#include "beatemup/combat/actions/Reactions.h"

#include "beatemup/combat/fighter/CombatController.h"

namespace Velmora {
namespace {

// Judges by what the attacker is doing at this moment. A combo takes precedence over a normal
// attack, and an attacker in neither yields Idle.
CombatActions ReactionTo(const CharacterModule& attacker) {
    if (attacker._combatAction == CombatActions::Combo) return CombatActions::TakeDamageCombo;
    return attacker._isAttackingNormal ? CombatActions::TakeDamage : CombatActions::Idle;
}

/// The hits of one combo share one reaction.
bool RestartsReaction(const CharacterModule& self, const CharacterModule& attacker) {
    // Has to be asked before the new reaction is stored, or a first normal hit would look like a
    // repeated one.
    return self._combatAction == CombatActions::TakeDamage ||
           (self._combatAction == CombatActions::TakeDamageCombo && !attacker._isInComboAttack);
}

}  // namespace

void TakeDamageReaction::TakeDamageEnter(CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    const CharacterModule& attacker = *controller._targetModule;
    Animator& animator = *controller._animator;
    self.Reset();
    self._hitByAttackPosition = attacker._attackPosition;
    self._hitByAttackType = attacker._attackType;
    animator.SetFloat(FighterParameters::InputHorizontal, 0);
    animator.SetBool(FighterParameters::Attack, false);
    animator.SetBool(FighterParameters::ComboAttack, false);
    controller.ShowAttack(self._hitByAttackType, self._hitByAttackPosition);
    if (RestartsReaction(self, attacker)) {
        if (attacker._isAttackingNormal) animator.SetBool(FighterParameters::TakeDamageCombo, false);
        animator.SetBool(FighterParameters::TakeDamage_Reset, true);
    }
    // Leaves before the action is written, so that a hit on a dead fighter cannot replace Dead
    // with a damage reaction.
    if (self.IsDead()) return;
    self._combatAction = ReactionTo(attacker);
    animator.SetBool(FighterParameters::TakeDamage, self.IsTakingDamage());
}

void TakeDamageReaction::TakeDamageFinished(CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    Animator& animator = *controller._animator;
    // If a second hit has restarted the reaction, the next call here just uses up the flag and the
    // reaction goes on; the call after that ends it. A dead fighter stays in his pose, as
    // TakeDamage is not cleared for him.
    if (self.IsDead() || animator.GetBool(FighterParameters::TakeDamage_Reset)) {
        animator.SetBool(FighterParameters::TakeDamage_Reset, false);
        return;
    }
    self.Reset();
    // A stun outlasts the hit, so he returns to it and not to Idle.
    self._combatAction = self._isStunned ? CombatActions::Stun : CombatActions::Idle;
    animator.SetBool(FighterParameters::TakeDamage, false);
    animator.SetBool(FighterParameters::TakeDamageCombo, false);
}

void DeathReaction::StartDeathAnimation(CombatController& controller) {
    CharacterModule& self = *controller._selfModule;
    // A repeated call changes nothing, which keeps the position of the first killing blow for the
    // fall.
    if (self._combatAction == CombatActions::Dead) return;
    self._combatAction = CombatActions::Dead;
    self._isStunned = false;
    self._hitByAttackPosition = controller._targetModule->_attackPosition;
    controller.SetAnimatorUpperbodyLayer(false);
    Animator& animator = *controller._animator;
    animator.SetBool(FighterParameters::Attack, false);
    animator.SetBool(FighterParameters::IsStunned, false);
    animator.SetBool(FighterParameters::TakeDamage, true);
    animator.SetBool(FighterParameters::IsDead, true);
    animator.SetInt(FighterParameters::AttackPosition, static_cast<int>(self._hitByAttackPosition));
}

}  // namespace Velmora
