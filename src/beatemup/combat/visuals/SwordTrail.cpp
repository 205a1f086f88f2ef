/*
 * Switches a weapon trail on and off by listening to the fighter's combat events. The handlers are
 * registered under one Tracked owner made in OnEnable and dropped in OnDisable, so they live only
 * while the component is enabled. The player's version hangs its combo handlers on the same owner,
 * so the base OnEnable has to run before its own.
 */
#include "beatemup/combat/visuals/SwordTrail.h"

#include "beatemup/combat/combo/ComboActions.h"
#include "beatemup/combat/rules/CharacterDataModel.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "engine/effects/WeaponTrail.h"
#include "engine/scene/Object.h"

namespace Velmora {

void SwordTrail::OnCreate() {
    _trail = Owner().GetInChildren<WeaponTrail>();
}

void SwordTrail::OnEnable() {
    CharacterModule& fighter = *_characterModule;
    Tracked* const owner = &_subscriptions.emplace();
    const auto disable = [this] { DisableTrail(); };
    fighter._onAttackStart.Add(owner, [this] { EnableTrail(); });
    for (auto* event :
         {&fighter._onAttackBlockableFramesEnded, &fighter._onAttackFinished, &fighter._onAttackInterrupted})
        event->Add(owner, disable);
    for (auto* event : {&fighter._onParryEnter, &fighter._onTakeDamageEnter, &fighter._characterData->_onDeathStart})
        event->Add(owner, disable);
}

void SwordTrail::OnDisable() {
    _subscriptions.reset();
    // The events that would end the trail are no longer heard after the reset, so it is switched
    // off here.
    DisableTrail();
}

void SwordTrail::EnableTrail() const {
    if (!_trail) return;
    // Read at the moment the attack starts. Any type other than Slash gets the thrust colours.
    _trail->colors = _characterModule->_attackType == AttackType::Slash ? _slashColors : _thrustColors;
    _trail->emitting = true;
}

void SwordTrail::DisableTrail() const {
    if (_trail) _trail->emitting = false;
}

void PlayerSwordTrail::OnCreate() {
    // The base call finds the trail whose width is read next.
    SwordTrail::OnCreate();
    _usualTrailSize = _trail->widths.y;
}

void PlayerSwordTrail::OnEnable() {
    SwordTrail::OnEnable();
    auto& player = dynamic_cast<PlayerModule&>(*_characterModule);
    // Undoes the critical width, which would otherwise stay on for the ordinary attacks that
    // follow.
    player._onAttackStart.Add(&*_subscriptions, [this] { _trail->widths.y = _usualTrailSize; });
    player._onComboEnter.Add(&*_subscriptions, [this] { EnableCriticalTrail(); });
    player._onComboRelease.Add(&*_subscriptions, [this] { DisableCriticalTrail(); });
}

void PlayerSwordTrail::EnableCriticalTrail() {
    // This hears of the combo before her controller starts it, or finds that she is too busy to.
    const auto& player = dynamic_cast<PlayerModule&>(*_characterModule);
    if (player._comboID != ComboID::Critical || !player.CanPerformAction()) return;
    _trail->colors = _criticalColors;
    _trail->widths.y = _criticalComboTrailSize;
    _trail->emitting = true;
}

/// The combo is released after each blow, and the trail lasts until the second has fallen.
void PlayerSwordTrail::DisableCriticalTrail() {
    const auto* critical =
        dynamic_cast<const CriticalAction*>(dynamic_cast<PlayerModule&>(*_characterModule)._comboAction);
    // After the first blow only _firstSlash is set, so the trail stays. After the second both are
    // set and it goes out. With any other combo action, or none, it goes out at once.
    if (!critical || (critical->_firstSlash && critical->_secondSlash)) DisableTrail();
}

}  // namespace Velmora
