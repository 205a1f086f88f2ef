/*
 * Turns taps on the town's buildings into camera moves, menus, sounds and journal entries.
 * OnCreate locks interaction and binds one handler per building. Each handler first checks the
 * lock, then takes it, so a second tap during the camera's move does nothing. Market, tavern and
 * dock share EnterBuilding, while the ship has its own path; both use TransferToSubMenu, which
 * opens the menu after a delay. Nothing here releases the lock.
 */
#include "town/hub/MainMenuUI.h"

#include "engine/camera/DollyTrack.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Stage.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraMovingAim.h"
#include "town/hub/GeneralUI.h"
#include "town/rules/BuildingClickActions.h"

namespace Velmora {
namespace {

constexpr float kVolumeStep = 0.02f;

}  // namespace

void MainMenuUI::OnCreate() {
    // References set in content win; the searches only fill the empty ones.
    if (!_controllerElements) _controllerElements = FindComponent<CameraControllerElements>();
    if (!_generalUI) _generalUI = Owner().GetInParents<GeneralUI>();
    BuildingClickActions& hub = *_buildingClickActions;
    // Taps stay locked from creation on, so none is answered until other code, such as the end of
    // the camera's reveal, opens the town.
    hub.SetCanInteract(false);
    hub.onMarketClick.Set(this, &MainMenuUI::GoToMarketPlace);
    hub.onShipClick.Set(this, &MainMenuUI::GoToShip);
    hub.onDockClick.Set(this, &MainMenuUI::GoToDock);
    hub.onTavernClick.Set(this, &MainMenuUI::GoToTavern);
}

void MainMenuUI::OnStart() {
    _ship->module.updateGoldValue->Raise();
    // Subscribing here, after OnCreate has set the lock, keeps that first change from opening the
    // welcome window.
    _buildingClickActions->onInteractStateChange.Add(this, &MainMenuUI::WelcomeWindowStateChangeAction);
}

void MainMenuUI::WelcomeWindowStateChangeAction() {
    // This runs on every change of the interaction state, so the window is activated again each
    // time until the ship's _welcomeWindow flag is set.
    if (_welcomeWindow && !_ship->module._welcomeWindow) _welcomeWindow->SetActive(true);
}

void MainMenuUI::GoToMarketPlace() {
    if (!_buildingClickActions->CanInteract()) return;
    AudioManager::Instance().StartLoopPlayForClip(NPCSounds::MarketPeople, kVolumeStep);
    const CameraControllerElements& rig = *_controllerElements;
    EnterBuilding({rig._transformPathData._marketAim, _desiredAimSpeedMarket, rig._dollyPathData._marketPath,
                   _generalUI->_marketPlaceMenu, _marketPlaceDelayTime},
                  TownSubchapter::TheMarket, UISounds::OpenMarketWorld);
}

void MainMenuUI::GoToTavern() {
    if (!_buildingClickActions->CanInteract()) return;
    AudioManager::Instance().StartLoopPlayForClip(NPCSounds::TavernPeople, kVolumeStep);
    const CameraControllerElements& rig = *_controllerElements;
    EnterBuilding({rig._transformPathData._tavernAim, _desiredAimSpeedTavern, rig._dollyPathData._tavernPath,
                   _generalUI->_tavernMenu, _tavernDelayTime},
                  TownSubchapter::TheTavern, UISounds::OpenTavern);
}

void MainMenuUI::GoToDock() {
    if (!_buildingClickActions->CanInteract()) return;
    const CameraControllerElements& rig = *_controllerElements;
    EnterBuilding({rig._transformPathData._dockAim, _desiredAimSpeedDock, rig._dollyPathData._dockPath,
                   _generalUI->_dockMenu, _dockDelayTime},
                  TownSubchapter::TheDock, UISounds::OpenDock);
}

void MainMenuUI::GoToShip() {
    if (!_buildingClickActions->CanInteract()) return;
    _buildingClickActions->SetCanInteract(false);
    // With this object inactive, the camera, glow and journal steps are skipped, but the sounds
    // below still change.
    if (Owner().IsActiveInScene()) {
        const CameraControllerElements& rig = *_controllerElements;
        TransferToSubMenu({rig._transformPathData._shipBaseAim, _desiredAimSpeedShip, rig._dollyPathData._shipBasePath,
                           _generalUI->_shipMenu, _shipDelayTime});
        _disableGlowShip->Raise();
        UnlockShipPages();
    }
    AudioManager& audio = AudioManager::Instance();
    // The ambience that plays in the town has to stop before the ship's own takes over.
    audio.StopAmbientSound();
    audio.PlayAmbientSound(AmbientSounds::ShipAmbient, false, kVolumeStep);
    audio.PlaySound(UISounds::ShipClick);
}

void MainMenuUI::EnterBuilding(const Destination& building, TownSubchapter page, UISounds sound) {
    _buildingClickActions->SetCanInteract(false);
    if (Owner().IsActiveInScene()) TransferToSubMenu(building);
    // The page is added before saving so that the save includes it. Both happen even when the menu
    // is inactive and no camera move was started.
    _ship->module._journal.AddNewSubchapter(page);
    ShipModule::SaveData();
    AudioManager::Instance().PlaySound(sound);
}

void MainMenuUI::TransferToSubMenu(const Destination& destination) {
    CameraMovingAim::ChangeAim(destination.aim);
    CameraMovingAim::ChangeAimMovementSpeed(destination.aimSpeed);
    _controllerElements->Ride(destination.track, CameraControllerElements::kCloseUp);
    // The menu reference is copied into the callback because the destination is a temporary of the
    // tap handler and is gone when the delay ends. The check covers a menu that is unset by then.
    After(destination.delay, [menu = destination.menu] {
        if (menu) menu->SetActive(true);
    });
}

void MainMenuUI::UnlockShipPages() {
    using enum ShipSubchapter;
    Journal& journal = _ship->module._journal;
    // ShipOverview stands for all five pages. It has to stay in the list below, or this test would
    // not stop the pages from being added on later visits.
    if (journal.CheckSubchapterUnlocked(ShipOverview)) return;
    for (const ShipSubchapter page : {ShipOverview, Upgrades, Equipment, Crafting, Aesthetics})
        journal.AddNewSubchapter(page);
}

}  // namespace Velmora
