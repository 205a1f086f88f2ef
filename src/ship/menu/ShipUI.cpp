/*
 * Switches the ship screen between its tabs and leads out of it, to the free look or back to the
 * town. A toggle's handler hides the previous panel through SwitchTo, loads its own submenu, plays
 * a sound and, except for the overview, reports a tutorial checkpoint. _currentSubmenu remembers
 * the open panel, which is also how the reset to the overview knows whether the forge or the cabin
 * has to be unloaded.
 */
#include "ship/menu/ShipUI.h"

#include "engine/camera/CameraDriver.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/ScreenFadeManager.h"
#include "items/forge/ForgeSubmenu.h"
#include "items/forge/ForgeWrapper.h"
#include "items/quarters/CaptainQuarterSubmenu.h"
#include "ship/menu/AestheticSubmenu.h"
#include "ship/menu/OverviewSubmenu.h"
#include "ship/menu/UpgradesSubmenu.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraMovingAim.h"
#include "town/hub/GeneralUI.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {
namespace {

// Sent by Checkpoint from the matching tab's handler, and only when that tab is switched on. The
// overview sends none.
constexpr int kUpgradesCheckpoint = 32;
constexpr int kCosmeticsCheckpoint = 42;
constexpr int kForgeCheckpoint = 52;
constexpr int kCaptainCheckpoint = 62;

}  // namespace

void ShipUI::OnCreate() {
    if (!_cameraControllerElements) _cameraControllerElements = FindComponent<CameraControllerElements>();
    if (!_generalUI) _generalUI = Owner().GetInParents<GeneralUI>();
    // Runs before the listeners are added, so opening the first tab does not depend on any toggle
    // reporting.
    LoadOverview();
    _overviewToggle->onValueChanged.Add(this, &ShipUI::OverviewToggleAction);
    _upgradesToggle->onValueChanged.Add(this, &ShipUI::UpgradeToggleAction);
    _aestheticToggle->onValueChanged.Add(this, &ShipUI::AestheticToggleAction);
    _backButton->onClick.Add(this, &ShipUI::BackButtonAction);
    if (_freelookButton) _freelookButton->onClick.Add(this, &ShipUI::FreelookButtonAction);
    if (_forgeToggle) {
        // A tab whose submenu is not set is hidden, which lets its handler use the submenu without
        // a check.
        _forgeToggle->Owner().SetActive(_forgeSubmenu != nullptr);
        _forgeToggle->onValueChanged.Add(this, &ShipUI::ForgeToggleAction);
    }
    if (_captainToggle) {
        _captainToggle->Owner().SetActive(_captainSubmenu != nullptr);
        _captainToggle->onValueChanged.Add(this, &ShipUI::CaptainToggleAction);
    }
}

// The forge's room replaces the craft list when it is first made; the menu is hidden meanwhile, and adds itself again
// once the room's reveal brings it back.
void ShipUI::OnEnable() {
    if (_forgeWrapper) _forgeWrapper->onCraftButtonPressed.Add(this, &ShipUI::ActivateCqNotification);
}

void ShipUI::OnDisable() {
    if (_forgeWrapper) _forgeWrapper->onCraftButtonPressed.Remove(this);
}

void ShipUI::Checkpoint(int checkpoint) const {
    if (_wrapper) _wrapper->_onCheckpointCompleted.Raise(checkpoint);
}

// Hides the old panel and remembers the new one, but does not show it; that is left to the
// submenu's Load. Reopening the same panel hides nothing.
void ShipUI::SwitchTo(Object* panel) {
    if (_currentSubmenu && _currentSubmenu != panel) _currentSubmenu->SetActive(false);
    _currentSubmenu = panel;
}

void ShipUI::LoadOverview() {
    CameraMovingAim::ChangeAimMovementSpeed(_overviewAimSpeed);
    if (_freelookButton) _freelookButton->Owner().SetActive(_freelookView != nullptr);
    // The old panel goes first because the upgrades tab lowers the main sail when disabled, while
    // the overview's Load raises it. In the opposite order the lowering would come last.
    SwitchTo(&_overviewSubmenu->Owner());
    _overviewSubmenu->Load();
}

void ShipUI::OverviewToggleAction(bool isOn) {
    // Set before the isOn test, so a tab being switched off sets its speed too. The forge and the
    // cabin set none in their handlers.
    CameraMovingAim::ChangeAimMovementSpeed(_overviewAimSpeed);
    if (!isOn) return;
    LoadOverview();
    AudioManager::Instance().PlaySound(UISounds::OverviewMenuBtn);
}

void ShipUI::UpgradeToggleAction(bool isOn) {
    CameraMovingAim::ChangeAimMovementSpeed(_upgradesAimSpeed);
    if (!isOn) return;
    if (_freelookButton) _freelookButton->Owner().SetActive(_freelookView != nullptr);
    SwitchTo(&_upgradesSubmenu->Owner());
    _upgradesSubmenu->Load();
    AudioManager::Instance().PlaySound(UISounds::UpgradeMenuBtn);
    Checkpoint(kUpgradesCheckpoint);
}

void ShipUI::AestheticToggleAction(bool isOn) {
    CameraMovingAim::ChangeAimMovementSpeed(_aestheticAimSpeed);
    if (!isOn) return;
    if (_freelookButton) _freelookButton->Owner().SetActive(_freelookView != nullptr);
    SwitchTo(&_aestheticSubmenu->Owner());
    _aestheticSubmenu->Load();
    CameraControllerElements& rig = *_cameraControllerElements;
    // Assigned after Load, so this track replaces whatever the submenu left on the virtual camera.
    rig._virtualCamera->track = rig._dollyPathData._aestheticSailColorTrack;
    AudioManager::Instance().PlaySound(UISounds::AestheticMenuBtn);
    Checkpoint(kCosmeticsCheckpoint);
}

void ShipUI::ForgeToggleAction(bool isOn) {
    // The open tab's toggle takes no clicks until the tab is switched off. Whoever closes the
    // forge without its toggle must therefore call this with false, both to unload the room and to
    // free the toggle.
    _forgeToggle->SetInteractable(!isOn);
    if (!isOn) {
        _forgeSubmenu->Unload();
        return;
    }
    if (ScreenFadeManager* fade = ScreenFadeManager::Instance()) fade->BasicFade(true);
    // The free look is not offered from the forge or the cabin; the handlers of the other three
    // tabs bring its button back if the view exists.
    if (_freelookButton) _freelookButton->Owner().SetActive(false);
    _forgeSubmenu->Load();
    SwitchTo(&_forgeSubmenu->Owner());
    AudioManager::Instance().PlaySound(UISounds::ForgeMenuBtn);
    Checkpoint(kForgeCheckpoint);
}

void ShipUI::CaptainToggleAction(bool isOn) {
    _captainToggle->SetInteractable(!isOn);
    if (!isOn) {
        _captainSubmenu->Unload();
        return;
    }
    if (ScreenFadeManager* fade = ScreenFadeManager::Instance()) fade->BasicFade(true);
    // What was crafted is seen now.
    if (_forgeWrapper) _forgeWrapper->_hasNotification = false;
    // Flag and badge are cleared together, as ActivateCqNotification sets them together.
    if (_captainQuarterNotification) _captainQuarterNotification->SetActive(false);
    if (_freelookButton) _freelookButton->Owner().SetActive(false);
    _captainSubmenu->Load();
    SwitchTo(&_captainSubmenu->Owner());
    AudioManager::Instance().PlaySound(UISounds::CaptainQuarterMenuBtn);
    Checkpoint(kCaptainCheckpoint);
}

void ShipUI::ChangeToOverviewNoNotification() {
    // The toggles are changed silently below, so their handlers will not run. The open room is
    // unloaded by hand here, while _currentSubmenu still names it.
    if (_forgeSubmenu && _currentSubmenu == &_forgeSubmenu->Owner()) ForgeToggleAction(false);
    if (_captainSubmenu && _currentSubmenu == &_captainSubmenu->Owner()) CaptainToggleAction(false);
    _overviewToggle->SetOnSilently(true);
    for (Toggle* other : {_upgradesToggle.Get(), _aestheticToggle.Get(), _captainToggle.Get(), _forgeToggle.Get()})
        if (other) other->SetOnSilently(false);
    LoadOverview();
}

void ShipUI::ActivateCqNotification() {
    if (_forgeWrapper) _forgeWrapper->_hasNotification = true;
    if (_captainQuarterNotification) _captainQuarterNotification->SetActive(true);
}

void ShipUI::BackButtonAction() {
    AudioManager& audio = AudioManager::Instance();
    audio.StopAmbientSound();
    GeneralUI::PlayTownAmbient();
    audio.PlaySound(UISounds::BackButton);
    // Resets the tabs while the screen is still active, so the next visit begins on the overview.
    // This also points the camera at the ship again, which is why ReturnToTown has to come after
    // it.
    ChangeToOverviewNoNotification();
    CameraControllerElements& rig = *_cameraControllerElements;
    if (CameraDriver* driver = rig._mainCamera->Owner().Get<CameraDriver>()) driver->SetEnabled(true);
    _generalUI->_mainMenu->SetActive(true);
    Owner().SetActive(false);
    rig.ReturnToTown(rig._dollyPathData._shipBasePath);
}

void ShipUI::FreelookButtonAction() {
    // Not silent, unlike the reset above, so that a change of tab goes through the overview's
    // handler.
    _overviewToggle->SetOn(true);
    AudioManager::Instance().PlaySound(UISounds::ClickButton);
    // With the driver off, the virtual camera no longer steers the main camera and the free look
    // can turn it. BackButtonAction and the upgrades tab's ChangeCamPosition switch the driver on
    // again.
    if (CameraDriver* driver = _cameraControllerElements->_mainCamera->Owner().Get<CameraDriver>())
        driver->SetEnabled(false);
    _freelookView->SetActive(true);
    Owner().SetActive(false);
}

}  // namespace Velmora
