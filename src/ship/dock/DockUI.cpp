/*
 * Runs a menu with two tabs and takes the player back to the town view when it closes. `OnCreate`
 * collects the camera and menu references that the back button needs later. Each enable starts
 * again on the repair tab, whatever was open before. After that, the toggles drive the panels, the
 * icons and the sound together through `UpdateToCorrectMenu`.
 */
#include "ship/dock/DockUI.h"

#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "ship/rules/ShipModule.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraMovingAim.h"
#include "town/hub/GeneralUI.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {

void DockUI::OnCreate() {
    // A reference that is already set is kept, and the search is only a fallback. The lines below
    // dereference both results, so both must exist by then.
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    if (!_generalUI) _generalUI = Owner().GetInParents<GeneralUI>();
    const CameraControllerElements& rig = *_cameraControllerElements;
    _baseTownAim = rig._transformPathData._baseTownAim;
    _virtualCamera = rig._virtualCamera;
    _smoothPath = rig._dollyPathData._dockPath;
    _mainMenu = _generalUI->_mainMenu;
}

void DockUI::OnEnable() {
    // The toggles are set silently, so opening the menu plays no tab sound. Their listeners do not
    // run either, which is why the panels and icons are set by hand below.
    _repairToggle->SetOnSilently(true);
    _portInfoToggle->SetOnSilently(false);
    _repairDetailsPanel->SetActive(true);
    if (_repairDetailsressedIcon) _repairDetailsressedIcon->SetActive(true);
    _portInfoPanel->SetActive(false);
    if (_portInfoPressedIcon) _portInfoPressedIcon->SetActive(false);
}

void DockUI::OnStart() {
    _backButton->onClick.Add(this, &DockUI::BackButtonAction);
    // The tab switched off reports first, while the other may already be on: only the one switched on plays.
    for (Toggle* tab : {_repairToggle.Get(), _portInfoToggle.Get()})
        tab->onValueChanged.Add(this, [this](bool isOn) {
            if (isOn) UpdateToCorrectMenu();
        });
}

void DockUI::OnDisable() {
    // The instance can be null, so it is tested before use.
    if (GeneralTooltip* tooltip = GeneralTooltip::Instance()) tooltip->DeactivateTooltip();
}

void DockUI::UpdateToCorrectMenu() {
    const bool isRepair = _repairToggle->IsOn();
    // With both toggles off there is no tab to show, so the panels stay as they are.
    if (!isRepair && !_portInfoToggle->IsOn()) return;
    _repairDetailsPanel->SetActive(isRepair);
    _portInfoPanel->SetActive(!isRepair);
    if (_repairDetailsressedIcon) _repairDetailsressedIcon->SetActive(isRepair);
    if (_portInfoPressedIcon) _portInfoPressedIcon->SetActive(!isRepair);
    AudioManager::Instance().PlaySound(isRepair ? UISounds::DockRepairMenu : UISounds::DockInfoMenu);
}

void DockUI::BackButtonAction() {
    AudioManager::Instance().PlaySound(UISounds::BackButton);
    CameraMovingAim::ChangeAimMovementSpeed(_desiredAimBackSpeed);
    CameraMovingAim::ChangeAim(_baseTownAim);
    // This hides the menu, but the method runs on and its members are still used below.
    Owner().SetActive(false);
    _mainMenu->SetActive(true);
    _cameraControllerElements->Ride(_smoothPath, CameraControllerElements::kTownView);
    _repairDetailsPanel->SetActive(false);
    // Buildings react to clicks again once the menu has been left.
    _cameraControllerElements->_buildingClickActions->SetCanInteract(true);
    if (_wrapper && !_ship->module._finishedTutorial) _wrapper->_onStepCompleted.Raise();
}

}  // namespace Velmora
