/*
 * Turns the player's requests on the blackboard into moves, attacks, parries and combos, and keeps
 * her stamina and the parry timer. Data is loaded once on creation, while each enabling resets the
 * blackboard, subscribes again and turns her to the right. Attacks pass a stamina check before the
 * shared attack action is filled in and executed. The timer runs between the parry events, and its
 * reading is what a parried frame costs.
 */
#include "beatemup/combat/fighter/PlayerCombatController.h"

#include "beatemup/combat/actions/AttackAction.h"
#include "beatemup/combat/actions/MoveAction.h"
#include "beatemup/combat/rules/ComboAction.h"
#include "beatemup/combat/rules/PlayerCharacterData.h"
#include "engine/effects/HitFeedback.h"
#include "engine/platform/Time.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void PlayerCombatController::OnCreate() {
    CombatController::OnCreate();
    // Loading here and not on enabling means that a further fight does not load her data again.
    InitializeData();
    PlayerModule().LoadComboCards();
    Face(Direction::Right);
}

void PlayerCombatController::OnEnable() {
    CombatController::OnEnable();
    // She may have come into the arena backwards, and enemies always come from the right.
    Face(Direction::Right);
    RestartParryTimer(false);
}

void PlayerCombatController::OnDisable() {
    CombatController::OnDisable();
    // The subscriptions are already gone, so nothing that the reset might raise is answered here.
    _selfModule->InitialValues();
}

void PlayerCombatController::OnUpdate() {
    Velmora::PlayerModule& player = PlayerModule();
    player._position = _battleModule->_playerPosition = Owner().Position();
    player.Stamina().RegenStamina(player._combatAction == CombatActions::ParryHold);
    // The timer gathers seconds only between a restart with true and the next parried frame,
    // release or finish.
    if (player._parryThresholdStarted) player._parryThresholdTimer += Time::Delta();
    ShowWalk();
}

void PlayerCombatController::SubscribeEvents() {
    CombatController::SubscribeEvents();
    Velmora::PlayerModule& player = PlayerModule();
    Listen(player._onMovementEnter, [this](float input) { _moveHorizontalAction->Execute(*this, input); });
    Listen(player._onStopMovement, [this] { _moveStopAction->Execute(*this); });
    Listen(player._onSlashAttack, [this](AttackPosition position) { BaseAttack(AttackType::Slash, position); });
    Listen(player._onThrustAttack, [this](AttackPosition position) { ThrustAttack(position); });
    Listen(player._onParryEnter, [this] { RestartParryTimer(true); });
    Listen(player._onParryFrame, [this] { ParryFrame(); });
    // When a parry ends with the guard still up, counting starts again from zero. Otherwise the
    // timer stops.
    Listen(player._onParryFinished, [this] { RestartParryTimer(_selfModule->_isInParryHold); });
    Listen(player._onParryHoldRelease, [this] { PlayerModule()._parryThresholdStarted = false; });
    Listen(player._onComboEnter, [this] { ComboEnter(); });
    Listen(player._onTakeDamageEnter, [this] { TakeDamageEnter(); });
    Listen(player._characterData->_onDeathStart, [] { AudioManager::Instance().PlaySound(PlayerSounds::Dead); });
}

void PlayerCombatController::ThrustAttack(AttackPosition position) {
    // The type is settled before the stamina check, so she is measured against the cost of the
    // thrust that she will really make.
    BaseAttack(_battleModule->IsInMinAttackRange(*this) ? AttackType::Thrust : AttackType::ThrustWithStep, position);
}

/// The cost is only checked here. The attack's clip says when it is paid.
void PlayerCombatController::BaseAttack(AttackType type, AttackPosition position) {
    // Stamina has to exceed the cost: with a cost of 20, having 20 is refused and 21 is enough. A
    // refused request leaves the attack action untouched.
    if (BeatemupGlobalStats::Instance().GetStaminaCostForAttack(type) >= PlayerModule().Stamina().CurrentStamina())
        return;
    // `Execute` is given only the controller, so type and position must be stored in the action
    // first.
    _attackAction->_attackType = type;
    _attackAction->_attackPosition = position;
    _attackAction->Execute(*this);
}

void PlayerCombatController::RestartParryTimer(bool isRunning) const {
    PlayerModule()._parryThresholdTimer = 0;
    PlayerModule()._parryThresholdStarted = isRunning;
}

void PlayerCombatController::ParryFrame() const {
    Velmora::PlayerModule& player = PlayerModule();
    // If the guard went up 0.4 seconds ago, 0.4 is passed on. The clock then stops, so a second
    // parried frame before a restart passes the same figure again.
    player.Stamina().LoseStamina(player._parryThresholdTimer);
    player._parryThresholdStarted = false;
}

void PlayerCombatController::ComboEnter() {
    // Without a chosen combo the request is dropped.
    if (ComboAction* action = PlayerModule()._comboAction) action->Execute(*this);
}

void PlayerCombatController::TakeDamageEnter() const {
    PlayHitParticles(_hitTargetParticles, _targetModule->_attackPosition);
    const bool isSlash = _selfModule->_hitByAttackType == AttackType::Slash;
    AudioManager::Instance().PlaySound(isSlash ? PlayerSounds::Hit_1 : PlayerSounds::Hit_2);
    if (_hit) _hit->Play();
}

void PlayerCombatController::EndCombat() {
    // The guard is released before the action changes, so the parry handlers still find the state
    // that they were left in. This happens even if she is dead.
    if (_selfModule->_isInParryHold) _selfModule->_onParryHoldRelease.Raise();
    // Death must not be overwritten by the stun that holds her still after a fight.
    if (_selfModule->_combatAction == CombatActions::Dead) return;
    _selfModule->_combatAction = CombatActions::Stun;
    _animator->SetBool(FighterParameters::CombatEnded, true);
}

}  // namespace Velmora
