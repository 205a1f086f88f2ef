/*
 * Brings the options panel back to its main page when it is enabled or a quality setting changes,
 * and passes its menu button's click to the `PhoneBackUI` dialog.
 */
#include "foundation/settings/OptionsUI.h"

#include "engine/ui/Button.h"
#include "foundation/settings/PhoneBackUI.h"
#include "foundation/settings/QualityAndMuteOptions.h"

namespace Velmora {

void OptionsUI::OnCreate() {
    _qualityAndMute->_onSettingsChanged.Add(this, &OptionsUI::SetQualitySettings);
    _mainMenu->onClick.Add(this, [] { PhoneBackUI::_onMenuActivate->Raise(); });
}

void OptionsUI::SetQualitySettings() {
    _qualityPanel->SetActive(false);
    _mainPanel->SetActive(true);
}

}  // namespace Velmora
