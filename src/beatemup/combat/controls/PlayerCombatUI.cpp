/*
 * Translates touches into events on the player's blackboard and refreshes the controls each frame.
 * Presses only record what is held; attacks are decided on release, by how long the button was
 * down. An attack asked of a busy fighter is stored briefly and replayed from OnUpdate. Leaving
 * the combat panel or switching the drawing mode releases everything that is held, so no press
 * carries over.
 */
#include "beatemup/combat/controls/PlayerCombatUI.h"

#include "beatemup/combat/controls/AttackButton.h"
#include "beatemup/combat/controls/ComboDrawingMode.h"
#include "beatemup/combat/rules/BeatemupGlobalStats.h"
#include "beatemup/combat/rules/EnemyModule.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "engine/platform/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void PlayerCombatUI::OnCreate() {
    for (AttackButton* button : AttackButtons()) {
        const Ref touches = button->Owner().Get<PointerEvents>();
        touches->onDown.Add(this, [this, button] { OnAttackTriggerDown(*button); });
        touches->onUp.Add(this, [this, button] { OnAttackTriggerUp(*button); });
        touches->onRefused.Add(this, &PlayerCombatUI::ShowStaminaMessage);
    }
    const Ref block = _block->Owner().Get<PointerEvents>();
    block->onDown.Add(this, &PlayerCombatUI::OnBlockTriggerDown);
    block->onUp.Add(this, &PlayerCombatUI::OnBlockTriggerUp);
    for (const Ref<PointerEvents>& side : {_moveBack, _moveForward}) {
        side->onDown.Add(this, [this] { _isMoving = true; });
        // With keys, the other side may still be held.
        side->onUp.Add(this, [this] {
            if (_playerInput.HorizontalInput() == 0) OnMovementTriggerUp();
        });
    }
    _combo->_onSwitched.Add(this, &PlayerCombatUI::ReleaseControls);
    _enemyModule->_onTakeDamageUIUpdate.Add(this, &PlayerCombatUI::UpdateArmorSpriteImage);
    _enemyModule->_onResetUI.Add(this, &PlayerCombatUI::UpdateArmorSpriteImage);
}

void PlayerCombatUI::OnDisable() {
    ShowPanel(false);
}

void PlayerCombatUI::OnStep() {
    // Raised on every step while a side is held, so that a change of direction is picked up
    // without a new press.
    if (_combatControlsActive && _isMoving) _playerModule->_onMovementEnter.Raise(_playerInput.HorizontalInput());
}

void PlayerCombatUI::OnUpdate() {
    ReplayLastInput();
    SetCurrentlyUsedPanelActive();
    // The order matters: a false from UpdateCharge skips the guard as well, and a false from
    // either skips the stamina gauge for this frame.
    if (_combatControlsActive && (!UpdateCharge() || !UpdateBlock())) return;
    UpdateStamina();
}

std::array<AttackButton*, 3> PlayerCombatUI::AttackButtons() const {
    return {_headAttack, _torsoAttack, _legAttack};
}

void PlayerCombatUI::SetCurrentlyUsedPanelActive() {
    const GameViewSection section = _playerModule->_gameSection;
    const bool isCombat = section == GameViewSection::Combat;
    // With no section set, the panel shown last stays.
    if (section != GameViewSection::None && isCombat != _combatControlsActive) ShowPanel(isCombat);
}

void PlayerCombatUI::ShowPanel(bool isCombat) {
    // The exchange yields the old state, so controls are released only if the combat panel was in
    // use. The new state is already stored by then.
    if (std::exchange(_combatControlsActive, isCombat)) ReleaseControls();
    _platformerPanel->SetActive(!isCombat);
    _combatPanel->SetActive(isCombat);
}

void PlayerCombatUI::ReleaseControls() {
    OnMovementTriggerUp();
    OnBlockTriggerUp();
    // A later release of that button no longer matches in OnAttackTriggerUp, so it causes no
    // attack.
    _heldAttack = nullptr;
}

void PlayerCombatUI::OnAttackTriggerDown(AttackButton& button) {
    // The first button keeps the hold, and a second finger neither replaces it nor resets its
    // charge.
    if (_heldAttack) return;
    _heldAttack = &button;
    _currentCharge = 0;
}

void PlayerCombatUI::OnAttackTriggerUp(const AttackButton& button) {
    if (_heldAttack != &button) return;
    _heldAttack = nullptr;
    if (!button._button->interactable) ShowStaminaMessage();

    // If a thrust takes 0.5 seconds, a release at 0.3 is a slash and one at exactly 0.5 a thrust.
    const bool isThrust = _currentCharge >= _playerModule->_timeToChargeThrust_inGame;
    if (isThrust ? _isThrustDisabled : _isSlashDisabled) return;
    const Event<AttackPosition>& request = isThrust ? _playerModule->_onThrustAttack : _playerModule->_onSlashAttack;
    // Asked before the event is raised, because the attack itself may make the fighter busy and
    // would then be stored for a second run.
    if (!_playerModule->CanPerformAction()) RegisterLastInput(request, button._position);
    request.Raise(button._position);
    if (isThrust) _onThrustPerformed.Raise();
}

void PlayerCombatUI::ShowStaminaMessage() const {
    _staminaMessage->SetActive(true);
    AudioManager& audio = AudioManager::Instance();
    // Repeated taps do not stack the sound while the player's audio source is still playing.
    if (!audio.IsAudioSourcePlaying(AudioManager::AudioSourceType::Player)) audio.PlaySound(PlayerSounds::NoStamina);
}

void PlayerCombatUI::RegisterLastInput(const Event<AttackPosition>& request, AttackPosition position) {
    // The event is captured by reference and so must outlive the wait; both candidates belong to
    // the player module. A newer request replaces the older one.
    _lastInput = [&request, position] { request.Raise(position); };
    _lastInputDuration = _lastInputCooldown;
}

void PlayerCombatUI::ReplayLastInput() {
    if (_lastInputDuration <= 0) return;
    // Time is taken off before the test, so a request that runs out in this frame is dropped even
    // if the fighter has just become free.
    _lastInputDuration -= Time::Delta();
    if (_lastInputDuration <= 0 || !_playerModule->CanPerformAction()) return;
    // This only zeroes the timer, so the stored function can still be called below, and will not
    // run again next frame.
    UnregisterLastInput();
    _lastInput();
}

/// A button held while thrusts are off charges nothing, and holds the rest of the frame's upkeep back with it.
bool PlayerCombatUI::UpdateCharge() {
    if (_heldAttack && _isThrustDisabled) return false;
    if (_heldAttack) _currentCharge += Time::Delta();
    for (const AttackButton* button : AttackButtons()) {
        // Only the held button shows a charge, and only while it is enabled. Its seconds are
        // counted even while the gauge is hidden.
        if (button == _heldAttack && button->_button->interactable)
            button->ShowCharge(_currentCharge / _playerModule->_timeToChargeThrust_inGame);
        else
            button->HideCharge();
    }
    return true;
}

void PlayerCombatUI::OnBlockTriggerDown() {
    // Recorded before the exhaustion test, so that UpdateBlock can raise the guard once stamina
    // returns.
    _isBlockTriggerPressed = true;
    if (_playerModule->Stamina().IsExhausted()) return;
    _playerModule->_onParryEnter.Raise();
    // Guarding cancels a waiting attack, which would otherwise break out of the guard.
    UnregisterLastInput();
}

void PlayerCombatUI::OnBlockTriggerUp() {
    _isBlockTriggerPressed = false;
    _playerModule->_onParryHoldRelease.Raise();
}

/// Exhaustion drops the guard, which ends the frame's upkeep, and a held button raises it as soon as the fighter is
/// free.
bool PlayerCombatUI::UpdateBlock() {
    const bool isExhausted = _playerModule->Stamina().IsExhausted();
    if (isExhausted && _playerModule->_isInParryHold) {
        // This also clears the pressed flag, so after exhaustion has dropped the guard the player
        // must press again.
        OnBlockTriggerUp();
        _block->interactable = false;
        return false;
    }
    if (!isExhausted) _block->interactable = true;
    // The hold check keeps the request from being raised again on each frame of a standing guard.
    if (_isBlockTriggerPressed && !_playerModule->_isInParryHold && _playerModule->CanPerformAction())
        OnBlockTriggerDown();
    return true;
}

void PlayerCombatUI::OnMovementTriggerUp() {
    _isMoving = false;
    _playerModule->_onStopMovement.Raise();
}

void PlayerCombatUI::UpdateStamina() const {
    // The gauge is this arc of a dial.
    constexpr float kEmpty = 0.275f, kFull = 0.475f;
    const Stamina& stamina = _playerModule->Stamina();
    // Half the stamina gives 0.275 + 0.2 * 0.5 = 0.375.
    _staminaFillMask->fillAmount = kEmpty + (kFull - kEmpty) * stamina.CurrentStamina() / stamina.MaxStamina();
    // Stamina must exceed the cost of a slash: with a cost of 20, exactly 20 is not enough. The
    // same test governs all three buttons, whatever the charge.
    const bool canAttack =
        BeatemupGlobalStats::Instance().GetStaminaCostForAttack(AttackType::Slash) < stamina.CurrentStamina();
    for (const AttackButton* button : AttackButtons()) button->_button->interactable = canAttack;
    if (canAttack) _staminaMessage->SetActive(false);
}

void PlayerCombatUI::UpdateArmorSpriteImage() const {
    for (const AttackButton* button : AttackButtons()) button->ShowArmor(_enemyModule->HasArmor(button->_position));
}

}  // namespace Velmora
