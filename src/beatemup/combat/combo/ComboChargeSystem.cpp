/*
 * Counts hits and parries into points and publishes whether a combo may start. Every change of the
 * points ends in UpdateComboStatus, which sets the shared flag on the player's blackboard before
 * raising the events that make listeners read it.
 */
#include "beatemup/combat/combo/ComboChargeSystem.h"

#include "beatemup/combat/rules/PlayerModule.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/ColorAnimator.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

float ComboChargeSystem::FillProgressPercentage() const {
    // The casts avoid integer division: 10 points of 20 give 50, not 0.
    return static_cast<float>(_comboFillPoints) / static_cast<float>(_comboFillMax) * 100;
}

void ComboChargeSystem::OnStart() {
    // Runs before the check for cards, so that a player without any still gets an empty bar and a
    // cleared flag.
    ResetAll();
    if (_playerModule->_comboCards.empty()) return;
    _playerModule->_onAttackHitTarget.Add(this, &ComboChargeSystem::AddToComboPoints);
    _playerModule->_onParryFrame.Add(this, &ComboChargeSystem::AddToComboPoints);
    _playerModule->_onComboEnter.Add(this, &ComboChargeSystem::ResetAll);
    if (!ShipModule::Current()._finishedComboTutorial) ActivateTutorialCombo();
}

void ComboChargeSystem::AddToComboPoints() {
    // With the defaults of 5 and 20, the fourth hit fills the bar, and later ones add nothing.
    if (!IsBarFull()) _comboFillPoints += _addFillValue;
    UpdateComboStatus();
}

void ComboChargeSystem::ResetAll() {
    _comboFillPoints = 0;
    UpdateComboStatus();
}

void ComboChargeSystem::UpdateComboStatus() {
    // The flag still holds the previous state here, so the sound plays only when the bar becomes
    // full. Setting the flag first would silence it.
    if (IsBarFull() && !_playerModule->_canStartCombo)
        AudioManager::Instance().PlaySound(PlayerSounds::Combo_BarFilled);
    _comboGlow->SetActive(IsBarFull());
    _playerModule->_canStartCombo = IsBarFull();
    _playerModule->_onVerifyCanDoCombo.Raise();
    _onComboBarUpdate.Raise();
}

void ComboChargeSystem::ActivateTutorialCombo() {
    _comboFillPoints = _comboFillMax;
    UpdateComboStatus();
    _comboTutorial->SetActive(true);
    _comboTutorialPattern->SetActive(true);
    _colorAnimator->ActivateAnimation();
    _playerModule->_onComboEnter.Add(this, &ComboChargeSystem::DeactivateTutorialCombo);
}

void ComboChargeSystem::DeactivateTutorialCombo() {
    _comboTutorial->SetActive(false);
    _comboTutorialPattern->SetActive(false);
    _colorAnimator->DeactivateAnimation();
    ShipModule::Current()._finishedComboTutorial = true;
}

}  // namespace Velmora
