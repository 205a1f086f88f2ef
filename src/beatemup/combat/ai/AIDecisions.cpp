/*
 * Answers yes-or-no questions from the two fighters' modules and the battle's positions, for the
 * transitions of the enemies' states. Nearly all of them just read. StayIdleForTime runs down a
 * timer of its own, and IsInEarlyAttackFrames changes the fighter, so for these two it matters
 * when and how often they are asked.
 */
#include "beatemup/combat/ai/AIDecisions.h"

#include "beatemup/combat/fighter/EnemyController.h"
#include "beatemup/combat/rules/CharacterDataModel.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"

namespace Velmora {
namespace {

// Signed, not absolute: an enemy at 5 and a player at 3 give 2, and an enemy left of the player
// would give a negative gap.
float GapToPlayer(const EnemyController& controller) {
    return controller._battleModule->_enemyPosition.x - controller._battleModule->_playerPosition.x;
}

bool IsHelpless(const CharacterModule& fighter) {
    return fighter.IsTakingDamage() || fighter._isStunned || fighter.IsDead();
}

}  // namespace

bool HitCombatBoundary::Decide(EnemyController& controller) {
    return controller._battleModule->HitBoundaryCombatArea(controller);
}

bool IsAttackCompleted::Decide(EnemyController& controller) {
    return !controller._selfModule->_isAttackingNormal;
}

bool IsCloserThan::Decide(EnemyController& controller) {
    return GapToPlayer(controller) < _checkRange;
}

bool IsFurtherThan::Decide(EnemyController& controller) {
    // Both range tests are strict, so at exactly _checkRange neither this one nor IsCloserThan
    // holds.
    return GapToPlayer(controller) > _checkRange;
}

bool IsFurtherThanBorder::Decide(EnemyController& controller) {
    const CharacterModule& self = *controller._selfModule;
    const float border = controller._battleModule->_borders.at(Direction::Right);
    // Positive once he is past the border: with the border at 4 and a range of 1, he must stand
    // beyond 5.
    return self.CanPerformAction() && self._position.x - border > _checkRange;
}

bool IsDead::Decide(EnemyController& controller) {
    return controller._selfModule->IsDead();
}

bool IsTakingDamage::Decide(EnemyController& controller) {
    return IsHelpless(*controller._selfModule);
}

bool IsNotTakingDamage::Decide(EnemyController& controller) {
    return !IsHelpless(*controller._selfModule);
}

bool IsParryingHold::Decide(EnemyController& controller) {
    const CharacterModule& self = *controller._selfModule;
    // The flag alone would not do, as ParryTarget leaves it up during the counter.
    return self._isInParryHold && self._combatAction == CombatActions::ParryHold;
}

bool IsParryingAttack::Decide(EnemyController& controller) {
    return controller._selfModule->_combatAction == CombatActions::ParryAttack;
}

bool IsPlayerAttacking::Decide(EnemyController& controller) {
    // AttackBlocked does not clear _isAttackingNormal, so a blocked attack has to be ruled out
    // separately.
    return controller._targetModule->_isAttackingNormal && !controller._targetModule->_wasBlocked;
}

bool IsTaunting::Decide(EnemyController& controller) {
    return controller._selfModule->_combatAction == CombatActions::Taunt;
}

bool HealthHigherThan::Decide(EnemyController& controller) {
    const CharacterDataModel& data = *controller._selfModule->_characterData;
    // Compares both sides times 100 instead of dividing. At 50 percent of a maximum of 80 the
    // limit is 4000, so a health of 41 passes and 40 does not.
    return data.GetCurrentHealth() * 100 > static_cast<float>(_percentage * data.GetMaxHealth());
}

bool StayIdleForTime::Decide(EnemyController&) {
    // Draws a new time once the last has run out. A draw of 2 with steps of 0.5 holds at the
    // fourth call, and the fifth draws again. The timer stays in the asset, so a wait that was cut
    // short resumes where it stopped.
    if (_countdownTimer <= 0) _countdownTimer = Random::Range(_durationCooldown_Min, _durationCooldown_Max);
    _countdownTimer -= Time::Delta();
    return _countdownTimer <= 0;
}

bool IsInEarlyAttackFrames::Decide(EnemyController& controller) {
    CharacterModule& self = *controller._selfModule;
    // Past this test the attack is broken off for good. Put this decision last in a transition: if
    // a later one failed, the attack would be gone without a change of state.
    if (!self._canCancelAttack || controller._targetModule->_wasBlocked) return false;
    self._isAttackingNormal = false;
    self._isAttackingCombo = false;
    controller._animator->SetBool(FighterParameters::Attack, false);
    return true;
}

}  // namespace Velmora
