/*
 * Switches the title screen between the slot list and the settings panel. `OnStart` wires the
 * buttons, and `SetOpen` changes the panels, the page and the button's picture together, so that
 * they agree with `_isPanelOpened`.
 */
#include "foundation/settings/LoginSettingsUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/settings/QualityAndMuteOptions.h"

namespace Velmora {

void LoginSettingsUI::OnStart() {
    _openSettings->onClick.Add(this, &LoginSettingsUI::OptionsPanelBtnAction);
    _closeOptions->onClick.Add(this, &LoginSettingsUI::CloseOptionsBtnAction);
    _credits->onClick.Add(this, &LoginSettingsUI::MakeWayForCredits);
}

void LoginSettingsUI::SetOpen(bool isOpen) {
    _isPanelOpened = isOpen;
    _mainPanel->SetActive(isOpen);
    _slotsPanel->SetActive(!isOpen);
    _optionsPanel->SetActive(true);
    _qualityPanel->SetActive(false);
    _openSettingsImg->SetSprite(isOpen ? _qualityAndMute->_inactiveSettings : _qualityAndMute->_activeSettings);
}

// The credits bring back the slots and the button when they end.
void LoginSettingsUI::MakeWayForCredits() {
    if (!_isPanelOpened) return;
    SetOpen(false);
    // `SetOpen(false)` has just shown the slots, so they must be hidden after it, not before.
    _slotsPanel->SetActive(false);
    _openSettings->Owner().SetActive(false);
}

}  // namespace Velmora
