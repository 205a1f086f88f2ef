/*
 * Runs the drawing mode from the button press to the delayed close. OnComboTriggerDown is the one
 * switch for both directions, and a finished drawing calls it again after a wait. The button
 * depends on both the charged gauge and a draw area that accepts input, so each change of either
 * is followed by VerifyCanDoComboAction.
 */
#include "beatemup/combat/controls/ComboDrawingMode.h"

#include "beatemup/combat/combo/ComboChargeSystem.h"
#include "beatemup/combat/combo/ComboRecognizer.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "engine/core/Math.h"
#include "engine/gesture/DrawArea.h"
#include "engine/platform/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void ComboDrawingMode::OnCreate() {
    if (!_comboRecognizer->SetComboPatterns(*_playerModule)) {
        Owner().SetActive(false);
        return;
    }
    DrawArea& area = *_comboRecognizer->_patternDetector;
    _comboLineColorOriginal = area.pen.color;
    area.onRecognized.Add(this, [this](const GestureMatch& match) {
        ComboRecognizer::OnPatternRecognize(match, *_playerModule);
        ComboEventResult(true);
    });
    area.onFailed.Add(this, [this] {
        ComboEventResult(false);
        AudioManager::Instance().PlaySound(PlayerSounds::Combo_Fail);
    });
    _comboButton->onClick.Add(this, [this] { OnComboTriggerDown(!_isComboUIActive); });
    _playerModule->_onVerifyCanDoCombo.Add(this, &ComboDrawingMode::VerifyCanDoComboAction);
    _comboChargeSystem->_onComboBarUpdate.Add(this, &ComboDrawingMode::UpdateComboBar);
    // Events raised before the subscriptions above were missed, so the button and the gauge are
    // brought up to date by hand.
    VerifyCanDoComboAction();
    UpdateComboBar();
}

void ComboDrawingMode::OnDisable() {
    // Restores normal time if the mode is cut short.
    if (_isComboUIActive) OnComboTriggerDown(false);
}

void ComboDrawingMode::OnComboTriggerDown(bool setActive) {
    _isComboUIActive = setActive;
    // Drops a pending close, which would otherwise shut a newly opened mode.
    _resultWait.Stop();
    const bool isPaused = Time::Scale() == 0;
    // A time scale of 0 means a pause, and setting another here would end it.
    if (!isPaused) Time::SetScale(setActive ? _slowDownTimer : 1);
    _onSwitched.Raise();
    DrawArea& area = *_comboRecognizer->_patternDetector;
    area.pen.color = _comboLineColorOriginal;
    // Must precede VerifyCanDoComboAction, which reads it.
    area.interactable = true;
    _comboRecognizer->SetUIActive(setActive);
    VerifyCanDoComboAction();
    if (setActive) AudioManager::Instance().PlaySound(UISounds::ComboPanel);
}

void ComboDrawingMode::VerifyCanDoComboAction() const {
    _comboButton->interactable = _playerModule->_canStartCombo && _comboRecognizer->_patternDetector->interactable;
}

void ComboDrawingMode::UpdateComboBar() const {
    _comboFill->SetValue(_comboChargeSystem->FillProgressPercentage());
}

/// The combo itself is played out during the wait, in slow motion.
void ComboDrawingMode::ComboEventResult(bool successful) {
    DrawArea& area = *_comboRecognizer->_patternDetector;
    // Refuses a second drawing during the wait, and through the check below disables the button
    // too.
    area.interactable = false;
    area.pen.color = successful ? _comboLineColorSuccess : _comboLineColorFail;
    VerifyCanDoComboAction();
    // The wait is kept to whole milliseconds.
    const float seconds = static_cast<float>(RoundHalfEven(_comboResultCloseDelay * 2000)) / 1000;
    // Counted in real time: a delay of 1.5 gives 3 seconds, which scaled time at 0.25 would
    // stretch to 12.
    _resultWait = AfterRealTime(seconds, [this] { OnComboTriggerDown(false); });
}

}  // namespace Velmora
