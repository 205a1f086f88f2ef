/*
 * Runs what both kinds of fighter share: it resets the blackboard on enabling, subscribes to its
 * events, and passes each one to an attack, parry, damage or death action along with the
 * controller itself. The subscriptions hang on one token, created on enabling and dropped by
 * `StopServing`, which also switches off the components named as dependencies. Derived classes
 * extend `OnCreate`, `OnEnable` and `SubscribeEvents` by calling these versions first or after
 * loading their data. The helpers below them drive the animator, the facing and the hit effects.
 */
#include "beatemup/combat/fighter/CombatController.h"

#include "beatemup/combat/actions/AttackAction.h"
#include "beatemup/combat/actions/ParryAction.h"
#include "beatemup/combat/actions/Reactions.h"
#include "beatemup/combat/rules/CharacterDataModel.h"
#include "beatemup/combat/rules/CombatSounds.h"
#include "beatemup/combat/visuals/EquipItemsVisual.h"
#include "engine/character/Health.h"
#include "engine/data/Types.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/platform/Time.h"

namespace Velmora {

void CombatController::OnCreate() {
    _body = Owner().GetInChildren<Body>();
    _animator = Owner().GetInChildren<Animator>();
    // Until this runs, the flip helper has no object to turn, so a derived `OnCreate` calls this
    // version before it calls `Face`.
    _flipCharacter = FlipCharacter(Owner());
}

void CombatController::OnEnable() {
    SetDependenciesEnabled(true);
    _selfModule->InitialValues();
    // The position is written after the reset, so it holds whatever the reset does to the field.
    _selfModule->_position = Owner().Position();
    _animatorVelocity = 0;
    // `Listen` dereferences this optional, so it must be filled before `SubscribeEvents` runs.
    _subscriptions.emplace();
    SubscribeEvents();
}

void CombatController::OnDisable() {
    StopServing();
}

// An enemy calls this at his death and again when he is disabled. By then the optional is empty,
// and resetting it once more does nothing.
void CombatController::StopServing() {
    SetDependenciesEnabled(false);
    _subscriptions.reset();
}

void CombatController::SubscribeEvents() {
    CharacterModule& self = *_selfModule;
    Listen(self._onAttackBlockableFramesEnded, [this] { AttackAction::VerifyAttackSuccess(*this); });
    Listen(self._onAttackBlocked, [this] { AttackAction::AttackBlocked(*this); });
    Listen(self._onAttackBlockedFinished, [this] { AttackAction::BlockedFinished(*this); });
    Listen(self._onAttackFinished, [this] { AttackAction::ReleaseAction(*this); });
    // From this moment in the clip the attack has to run its course.
    Listen(self._onAttackInterrupted, [this] { _selfModule->_canCancelAttack = false; });
    Listen(self._onParryEnter, [this] { _parryAction->Execute(*this); });
    Listen(self._onParryFrame, [this] { ParryAction::ParryTarget(*this); });
    Listen(self._onParryFinished, [this] { ParryAction::ParryTargetReset(*this); });
    Listen(self._onParryHoldRelease, [this] { ParryAction::ParryHoldRelease(*this); });
    Listen(self._onParryFrameEffects, [this] { PlayParryEffects(); });
    Listen(self._onTakeDamageEnter, [this] { TakeDamageReaction::TakeDamageEnter(*this); });
    Listen(self._onTakeDamageFinished, [this] { TakeDamageReaction::TakeDamageFinished(*this); });
    Listen(self._characterData->_onDeathStart, [this] { DeathReaction::StartDeathAnimation(*this); });
    Listen(self._onCrippleActivate, [] { AudioManager::Instance().PlaySound(SFXSounds::Cripple_EnterState); });
    Listen(self._onBleedActivate, [] { AudioManager::Instance().PlaySound(SFXSounds::Bleed_EnterState); });
    Listen(self._onStunActivate, [] { AudioManager::Instance().PlaySound(SFXSounds::Stun_EnterState); });
}

// A name can match several components, and all of them are switched. A known type that this object
// has no component of is passed over, while an unknown name throws, after the names before it have
// already been switched.
void CombatController::SetDependenciesEnabled(bool isEnabled) const {
    for (const std::string& name : _dependencies) {
        const TypeInfo* type = Global<Types>().Find(name);
        if (!type) throw Error("a fighter cannot depend on \"{}\", which is no component", name);
        for (const auto& component : Owner().Components())
            if (type->isInstance(*component)) component->SetEnabled(isEnabled);
    }
}

// The player calls this once, on creation, and an enemy each time he is enabled.
void CombatController::InitializeData() {
    _selfModule->_characterData->LoadData();
    _selfModule->_characterData->LoadHealthController(Owner().Get<Health>());
    _selfModule->_position = Owner().Position();
}

// With both flags true the turn is never refused for being in the air.
void CombatController::Face(Direction direction) {
    _flipCharacter.HandleFacingDirectionPlatformer(SignOf(direction), true, true);
}

void CombatController::SetAnimatorUpperbodyLayer(bool setOn) const {
    _animator->SetLayerWeight("UpperBody", setOn ? 1 : 0);
}

void CombatController::ShowAttack(AttackType type, AttackPosition position) const {
    // The enumerators go to the animator as plain integers, so renumbering either enum changes
    // which clips its state machine picks.
    _animator->SetInt(FighterParameters::AttackType, static_cast<int>(type));
    _animator->SetInt(FighterParameters::AttackPosition, static_cast<int>(position));
}

void CombatController::ShowWalk() const {
    _animator->DampFloat(FighterParameters::InputHorizontal, _animatorVelocity, _animatorVelocityHorizontalDamping,
                         Time::Delta());
}

void CombatController::PlayHitParticles(const ParticlesByHeight& particles, AttackPosition position) const {
    // The position is the index, and `at` throws if it lies beyond the three heights. An empty
    // slot simply shows no burst.
    ParticleSystem* const burst = particles.at(static_cast<size_t>(position));
    if (!burst) return;
    // The one who was hit plays the burst, so the target here is the attacker. Any action of his
    // other than a plain attack gets the combo colour, which is set on the nested systems too
    // before they play.
    const bool isNormal = _targetModule->_combatAction == CombatActions::Attack;
    for (ParticleSystem* part : burst->Owner().GetAllInChildren<ParticleSystem>())
        part->colorOverLifetime = isNormal ? _normalAttackColor : _comboAttackColor;
    burst->Play();
}

void CombatController::PlayParryEffects() const {
    if (const auto* equipment = Owner().Get<EquipItemsVisual>()) equipment->_sword.PlayParticles();
    PlayAttackSound(SFXSounds::SwordAttack_Hit_Sword_Slash, _selfModule->_attackType);
}

}  // namespace Velmora
