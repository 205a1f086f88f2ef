/*
 * Drives an enemy through a state object that holds his behaviour, and adds his own answers to
 * hits, combos and death. Enabling loads his data, subscribes, enters the first state and then
 * tells the display to reset. After that the current state is updated in either the fixed step or
 * the frame update, as the state itself chooses, but only while he lives and stands in the
 * fighting area. Death stops his serving of the blackboard and destroys the object after a delay.
 */
#include "beatemup/combat/fighter/EnemyController.h"

#include "beatemup/combat/actions/MoveAction.h"
#include "beatemup/combat/ai/AIState.h"
#include "beatemup/combat/rules/AIBehaviorModel.h"
#include "beatemup/combat/rules/EnemyCharacterData.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "engine/character/Health.h"
#include "engine/effects/HitFeedback.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void EnemyController::OnCreate() {
    CombatController::OnCreate();
    Face(Direction::Left);
}

void EnemyController::OnEnable() {
    InitializeData();
    CombatController::OnEnable();
    if (const AIBehaviorModel* personality = EnemyModule().EnemyData()._enemySpawn._AIBehavior)
        SetAttackSpeed(static_cast<float>(personality->_attackSpeed));
    // The state is entered after the subscriptions are made, so events that it raises on entry are
    // heard.
    if (_state) _state->CallEnterAction(*this);
    // The display reads the portrait from the enemy data in its handler, so this has to follow the
    // loading above.
    EnemyModule()._onResetUI.Raise();
}

void EnemyController::OnDestroy() {
    // By the time that a body is cleared away, the blackboard may be the next enemy's.
    if (_selfModule->_characterData->_healthController == Owner().Get<Health>()) _selfModule->InitialValues();
}

void EnemyController::OnStep() {
    if (!_isDead && _isInFightingArea && _state && _state->_runInFixedUpdate) _state->UpdateState(*this);
}

void EnemyController::OnUpdate() {
    if (_isDead) return;
    // The position is published even while he is still walking in, before his state is allowed to
    // run.
    _selfModule->_position = _battleModule->_enemyPosition = Owner().Position();
    if (!_isInFightingArea) return;
    if (_state && !_state->_runInFixedUpdate) _state->UpdateState(*this);
    ShowWalk();
}

void EnemyController::SubscribeEvents() {
    CombatController::SubscribeEvents();
    // The base class listens to this event and to the death as well. The reactions come from
    // there, the effects and the clean-up from here.
    Listen(_selfModule->_onTakeDamageEnter, [this] { TakeDamageEnter(); });
    Listen(_selfModule->_onTakeDamageComboEnter, [this] { TakeDamageComboEnter(); });
    Listen(_selfModule->_characterData->_onDeathStart, [this] { DeathStart(); });
}

void EnemyController::TransitionToState(AIState* targetState) {
    if (!targetState) return;
    // The old state is left while `_state` still points to it. A transition to the current state
    // leaves and enters it again.
    if (_state) _state->CallExitAction(*this);
    _state = targetState;
    _state->CallEnterAction(*this);
}

void EnemyController::DeactivateBehaviour() {
    // A second call would otherwise overwrite the cached state with the idle one, and there would
    // be nothing to resume.
    if (_state == _nothinghState) return;
    _cachedState = std::exchange(_state, _nothinghState);
    // No state is left to end a walk that he was in the middle of.
    MoveStopAction().Execute(*this);
}

void EnemyController::ActivateBehaviour() {
    // The state resumes without its enter action. The cache is emptied, so a repeated call changes
    // nothing.
    if (_cachedState) _state = std::exchange(_cachedState, nullptr);
}

void EnemyController::SetAttackSpeed(float attackSpeed) const {
    // The speed is a percentage: 150 becomes a multiplier of 1.5, and 100 plays the clips as they
    // are.
    for (const auto parameter : {FighterParameters::Slash_SpeedMultiplier, FighterParameters::Thrust_SpeedMultiplier,
                                 FighterParameters::ThrustWithStep_SpeedMultiplier})
        _animator->SetFloat(parameter, attackSpeed / 100);
}

void EnemyController::TakeDamageEnter() const {
    const Velmora::EnemyModule& self = EnemyModule();
    const bool isArmored = self.HasArmor(self._hitByAttackPosition);
    const bool isSlash = self._hitByAttackType == AttackType::Slash;
    // Only the voice depends on armour and on his being alive. Particles and feedback follow every
    // hit.
    if (!isArmored && !self.IsDead())
        AudioManager::Instance().PlaySound(isSlash ? EnemySounds::Hit_1 : EnemySounds::Hit_2);
    PlayHitParticles(isArmored ? _hitArmorParticles : _hitTargetParticles, self._hitByAttackPosition);
    if (_hit) _hit->Play();
}

void EnemyController::TakeDamageComboEnter() const {
    Velmora::EnemyModule& self = EnemyModule();
    // The reference cast throws if the target is not a player's module.
    self._hitByComboID = dynamic_cast<PlayerModule&>(*_targetModule)._comboID;
    _animator->SetInt(FighterParameters::ComboAttackID, static_cast<int>(self._hitByComboID));
    _animator->SetBool(FighterParameters::Critical_FirstHit, self._firstCriticalSlashHit);
    _animator->SetBool(FighterParameters::Critical_SecondHit, self._secondCriticalSlashHit);
    _animator->SetBool(FighterParameters::TakeDamageCombo, true);
}

// The flag stops his updates at once, and the body is frozen and loses its collider, so it takes
// no further part in the fight while it lies there.
void EnemyController::DeathStart() {
    _isDead = true;
    _body->velocity = Vec3(0);
    _body->isKinematic = true;
    if (Collider* collider = Owner().Get<Collider>()) collider->SetEnabled(false);
    StopServing();
    After(_deathDestroyTime, [this] { Owner().Destroy(); });
    AudioManager::Instance().PlaySound(EnemySounds::Dead);
}

}  // namespace Velmora
