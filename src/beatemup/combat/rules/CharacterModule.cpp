/*
 * Holds the state of one fighter and passes his wounds on to his data model. Both kinds of damage
 * turn away the dead first, then change the health, tell the display and check for death last.
 */
#include "beatemup/combat/rules/CharacterModule.h"

#include "beatemup/combat/rules/CharacterDataModel.h"

namespace Velmora {

bool CharacterModule::CanPerformAction() const {
    return _combatAction == CombatActions::Idle || _combatAction == CombatActions::Move;
}

bool CharacterModule::IsTakingDamage() const {
    return _combatAction == CombatActions::TakeDamage || _combatAction == CombatActions::TakeDamageCombo;
}

bool CharacterModule::IsDead() const {
    return _characterData->GetCurrentHealth() <= 0;
}

// `_combatAction` is left alone, so an attack that is cut short must still leave its state through
// Finish or a new action.
void CharacterModule::Reset() {
    _isAttackingNormal = false;
    _isAttackingCombo = false;
    _wasBlocked = false;
    _canSwordsClash = false;
    _canCancelAttack = false;
    _isInComboAttack = false;
}

void CharacterModule::InitialValues() {
    Reset();
    _combatAction = CombatActions::Idle;
    _isInParryHold = false;
    _isBleeding = false;
    _isStunned = false;
    _isCrippled = false;
    // The fight works on these copies, so a change made during one fight doesn't carry over into
    // the next.
    _movementSpeed_inGame = _movementSpeed;
    _timeToChargeThrust_inGame = _timeToChargeThrust;
}

void CharacterModule::Finish(CombatActions action) {
    // A late call from an action that was interrupted does nothing: finishing `Attack` during
    // `Stun` leaves the stun in place.
    if (_combatAction == action) _combatAction = CombatActions::Idle;
}

void CharacterModule::TakeDamage(int damageTaken, AttackType type, AttackPosition attackPosition) {
    if (IsDead()) return;
    // Stored before the events, so that their listeners can read where this blow landed.
    _hitByAttackPosition = attackPosition;
    _characterData->TakeDamage(damageTaken, type, attackPosition);
    _onTakeDamageEnter.Raise();
    _onTakeDamageUIUpdate.Raise();
    // Comes last because the death events may put the next enemy on this blackboard, and the
    // display should be told of the wound before that.
    _characterData->VerifyIfDead();
}

void CharacterModule::TakeDamage(int damageTaken) {
    if (IsDead()) return;
    _characterData->TakeDamage(static_cast<float>(damageTaken));
    _onTakeDamageUIUpdate.Raise();
    _characterData->VerifyIfDead();
}

}  // namespace Velmora
