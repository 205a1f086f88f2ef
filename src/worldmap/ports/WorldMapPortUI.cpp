/*
 * Runs one port's marker on the chart: its looks, its alert and the menu that hangs from it, which
 * is the port menu where the ship is anchored and the travel cloth elsewhere. AssignData has to
 * come first, since the visuals and the voyage read the sprites and the manager it stores;
 * UpdateVisuals then finds out whether the ship lies here. A tap on the town closes open menus
 * through an event and shows the fitting one. Confirming a voyage charges the price and sends the
 * ship off, and the manager's events lock the markers on departure and refresh them on arrival.
 */
#include "worldmap/ports/WorldMapPortUI.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Widget.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "ship/rules/trade/SO_Resources.h"
#include "worldmap/ambience/WorldMapWavesController.h"
#include "worldmap/camera/CameraFollowWorldMap.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {

void WorldMapPortUI::OnCreate() {
    // A port still under the fog hides its face and gets no button handlers.
    if (!SO_Fog::Instance().IsPortInUnlockedArea(_port->_portMapData.ID())) return _face->SetActive(false);
    _selectTownButton->onClick.Add(this, &WorldMapPortUI::TownButtonAction);
    _marketButton->onClick.Add(this, &WorldMapPortUI::MarketButtonAction);
    _enterTownButton->onClick.Add(this, &WorldMapPortUI::EnterTownButtonAction);
    _confirmTravel->onClick.Add(this, &WorldMapPortUI::ConfirmTravelButtonAction);
    _declineTravel->onClick.Add(this, &WorldMapPortUI::DeclineTravelButtonAction);
}

void WorldMapPortUI::OnEnable() {
    onMenuActivation->Add(this, &WorldMapPortUI::DeactivateSubMenu);
}

void WorldMapPortUI::OnStart() {
    _navMeshManager->onNewDestinationSet.Add(this, &WorldMapPortUI::OnVoyageStarted);
    const StoryMission* mission = ShipModule::Current()._storyManager.GetCurrentStoryMission();
    _storyMissionIdicator->Owner().SetActive(mission && mission->_town == _port->_portMapData.ID());
    // This relies on UpdateVisuals having set _isAnchored before the start.
    if (_isAnchored) _navMeshManager->MoorAt(_physicalPostionPort->Position());
}

void WorldMapPortUI::OnDisable() {
    onMenuActivation->Remove(this);
    if (_navMeshManager) _navMeshManager->onPathCompleted.Remove(this);
}

void WorldMapPortUI::AssignData(const PortVisualElements& portSrpites, const CommonPortSprites& commonPortSprites,
                                NavMeshManager* navMeshManager, Object* marketUI,
                                CameraFollowWorldMap* cameraFollowWorldMap) {
    _portVisualElements = portSrpites;
    _commonPortSprites = commonPortSprites;
    _navMeshManager = navMeshManager;
    _marketUI = marketUI;
    _cameraFollowWorldMap = cameraFollowWorldMap;
    _navMeshManager->onPathCompleted.Add(this, &WorldMapPortUI::OnDestinationReached);
}

void WorldMapPortUI::UpdateVisuals() {
    _isAnchored = _port == ShipModule::Current().currentPort;
    _portName->SetLiteralText(_port->_portMapData._name);
    _portName->color = _portVisualElements._townNameColor;
    _portUiRefernces._portImage->SetSprite(_portVisualElements._mainTownSprite);
    _portUiRefernces._portGlow->SetSprite(_portVisualElements._townGlow);
    SetNamePaperSprite();
    // The alert comes before the anchored state, because ShowPortMenu hides the alert box again at
    // the port where the ship lies.
    UpdateResourceState();
    SetAnchoredState();
}

void WorldMapPortUI::SetNamePaperSprite() {
    // With 3 quests, a count of 3 gives the completed paper; a port without quests gets it at a
    // count of 0.
    const bool isCompleted = _port->_portMapData._save._questsCompleted == std::ssize(_port->_availableQuests);
    _portUiRefernces._portPaper->SetSprite(isCompleted ? _portVisualElements._townPaperNameComplted
                                                       : _portVisualElements._townNamePaper);
}

void WorldMapPortUI::UpdateResourceState() {
    const auto [good, alert] = _port->_portMapData.GetTheResourceWithTheHighestDegreeOfAlert();
    AlertBox().SetActive(good != ResourceType::None);
    if (good == ResourceType::None) return;
    const bool isScarce = alert == ResourceAlertType::Scarce;
    const CommonPortSprites& sprites = _commonPortSprites;
    _portUiRefernces._resourceImage->SetSprite(ShipModule::Current().Cargo()._available->ExtractResourceSprite(good));
    _portUiRefernces._resourceState->SetSprite(isScarce ? sprites._scarceResources : sprites._surplusResources);
    _portUiRefernces._resourceStateSign->SetSprite(isScarce ? sprites._scarceSign : sprites._surplusSign);
}

void WorldMapPortUI::SetAnchoredState() {
    _portUiRefernces._portGlow->Owner().SetActive(_isAnchored);
    if (_isAnchored) return ShowPortMenu(true);
    _portUiRefernces._isAnchored->Owner().SetActive(false);
}

// The port menu and the _isAnchored image take turns: one is shown exactly when the other is
// hidden.
void WorldMapPortUI::ShowPortMenu(bool isShown) {
    AlertBox().SetActive(false);
    _portUiRefernces._portMenu->Owner().SetActive(isShown);
    _portUiRefernces._isAnchored->Owner().SetActive(!isShown);
    if (isShown) HangClearOfOtherPorts(*_portUiRefernces._portMenu);
}

void WorldMapPortUI::HangClearOfOtherPorts(Image& menu) {
    Widget& widget = Widget::Of(menu.Owner());
    // The two menus hang at different places, so each remembers its own rest offset.
    std::optional<Vec2>& kept = &menu == _portUiRefernces._travelCloth.Get() ? _travelClothRest : _portMenuRest;
    // Taken before the menu is first moved: the menu may be shown before this marker has been created.
    const Vec2 rest = kept ? *kept : *(kept = widget.Offset());
    // Measuring starts from the rest offset and not from where the last call left the menu, so
    // that shifts do not add up. The layout is then brought up to date before the rectangle is
    // read.
    widget.SetOffset(rest);
    Canvas::LayOutAll();
    // The shift is in screen pixels and the offset in canvas units: 30 pixels at 1.5 pixels per
    // unit move the menu by 20.
    const float shift = ShiftClearOfOtherPorts(widget.ScreenRect());
    // Keeping it on the screen shifts it from where it hangs.
    const Vec2 offset = rest + Vec2(shift / Canvas::PixelsPerUnit(), 0);
    KeepOnScreen* keep = menu.Owner().Get<KeepOnScreen>();
    keep ? keep->Rest(offset) : widget.SetOffset(offset);
}

float WorldMapPortUI::ShiftClearOfOtherPorts(const Rect& menu) const {
    // A neighbouring port's picture or name under a menu could be neither read nor tapped. The menu slides sideways,
    // by as little as clears them all, while it still hangs under its own port and stays on the screen.
    constexpr float kGap = 6;
    const float gap = kGap * Canvas::PixelsPerUnit();
    std::vector<Rect> others;
    for (const WorldMapPortUI* port : Owner().SceneRoot().GetAllInChildren<WorldMapPortUI>())
        if (port != this)
            for (Object* part : port->PictureAndName()) others.push_back(Widget::Of(*part).ScreenRect());
    std::vector<float> shifts{0};
    for (const Rect& other : others) {
        // Two shifts just clear a neighbour, one to its right and one to its left. For a menu from
        // 100 to 200, a neighbour from 180 to 260 and a gap of 6, they are 166 and -26.
        shifts.push_back(other.max.x + gap - menu.min.x);
        shifts.push_back(other.min.x - gap - menu.max.x);
    }
    // The shortest shift is tried first, and 0 is among them, so a menu that is already clear
    // stays put.
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    const Rect screen = Screen::SafeArea();
    for (const float shift : shifts) {
        const Rect moved{menu.min + Vec2(shift, 0), menu.max + Vec2(shift, 0)};
        // Half the menu's width is the limit: a menu 100 wide may take the shift of -26 but not
        // the one of 166.
        const bool fits =
            std::abs(shift) <= menu.Size().x / 2 && moved.min.x >= screen.min.x && moved.max.x <= screen.max.x;
        if (fits && std::ranges::none_of(others, [&](const Rect& other) { return HasArea(Overlap(moved, other)); }))
            return shift;
    }
    // No shift clears every neighbour within the limits, so the menu keeps its rest position.
    return 0;
}

std::vector<Object*> WorldMapPortUI::PictureAndName() const {
    // A marker whose face is hidden takes up no room, so menus may cover its place.
    if (!_face->IsActiveInScene()) return {};
    return {&_portUiRefernces._portImage->Owner(), &_portUiRefernces._portPaper->Owner()};
}

Object& WorldMapPortUI::AlertBox() const {
    // The box is found as the parent of the state image, so the scene has to keep that nesting.
    return *_portUiRefernces._resourceState->Owner().Parent();
}

void WorldMapPortUI::TownButtonAction() {
    // The voyage events keep this false from departure to arrival, so taps under way do nothing.
    if (!canInteract) return;
    _isSubMenuActivated ? DeactivateSubMenu() : ActivateSubmenu();
}

void WorldMapPortUI::ActivateSubmenu() {
    // The event also reaches this marker's own DeactivateSubMenu, so it is raised first; raised
    // later, it would close the menu just opened.
    onMenuActivation->Raise();
    _isSubMenuActivated = true;
    _isAnchored ? ShowPortMenu(true) : ActivateTravelSubmenu();
    AudioManager::Instance().PlaySound(UISounds::TapTown);
}

void WorldMapPortUI::DeactivateSubMenu() {
    _isSubMenuActivated = false;
    _isAnchored ? ShowPortMenu(false) : DeactivateTravelSubmenu();
}

void WorldMapPortUI::ActivateTravelSubmenu() {
    // The voyage is planned before the price is asked for, since the price depends on the
    // manager's days of travel.
    PlanVoyage();
    const int price = _navMeshManager->GetTravelCost(_navMeshManager->_daysToTravel);
    // Gold equal to the price is enough. The confirm button is the gate: ConfirmTravelButtonAction
    // does not compare the gold again.
    const bool canPay = ShipModule::Current().Gold.Value() >= static_cast<float>(price);
    _travelCost->SetText(std::to_string(price));
    _travelCost->color = canPay ? _affordableColor : _unaffordableColor;
    _confirmTravel->interactable = canPay;
    Image& cloth = *_portUiRefernces._travelCloth;
    cloth.SetSprite(canPay ? _commonPortSprites._canTavelCloth : _commonPortSprites._invalidTravelCloth);
    cloth.Owner().SetActive(true);
    AlertBox().SetActive(false);
    HangClearOfOtherPorts(cloth);
}

void WorldMapPortUI::DeactivateTravelSubmenu() {
    _isSubMenuActivated = false;
    // Opening the cloth hid the alert box, so the alert is worked out anew here.
    UpdateResourceState();
    _portUiRefernces._travelCloth->Owner().SetActive(false);
}

void WorldMapPortUI::MarketButtonAction() {
    AudioManager::Instance().PlaySound(UISounds::OpenMarketWorld);
    _marketUI->SetActive(true);
    _cameraFollowWorldMap->_canPan = false;
}

void WorldMapPortUI::EnterTownButtonAction() {
    AudioManager::Instance().PlaySound(UISounds::EnterTown);
    DataSceneManager::Instance()->LoadScene(Scenes::Town);
}

void WorldMapPortUI::DeclineTravelButtonAction() {
    AudioManager::Instance().PlaySound(UISounds::ClickButton_2);
    DeactivateTravelSubmenu();
}

void WorldMapPortUI::ConfirmTravelButtonAction() {
    const ShipModule& ship = ShipModule::Current();
    // The cast keeps the fraction, so 3 of 10 counts as 0.3. A crew exactly at the limit may sail,
    // and a short crew is reported before poor health.
    if (static_cast<float>(ship.Crew._currentCrew) / Crew::maxCrew < Crew::travelTresholdLimit)
        return Warn(kNotEnoughtCrewMessage);
    if (ship.GetShipHealthPercentage() / 100 < kHealthThresholdForTravel) return Warn(kNotEnoughtHealth);
    SetSail();
    DeactivateSubMenu();
}

void WorldMapPortUI::Warn(const char* message) {
    // The earlier warning is stopped so that its pending hide does not cut the new message short.
    _warning.Stop();
    _warning = Start(ActivateWarning(message));
}

Routine WorldMapPortUI::ActivateWarning(std::string warningMessage) {
    AudioManager::Instance().PlaySound(UISounds::WarningTravel);
    _warningText->SetText(warningMessage);
    _warningText->Owner().Parent()->SetActive(true);
    co_await Seconds(kWarningDuration);
    _warningText->Owner().Parent()->SetActive(false);
}

void WorldMapPortUI::PlanVoyage() {
    _navMeshManager->CalculateTimeForTravel(_navMeshManager->GetNavMeshPathDistance(_physicalPostionPort->Position()));
}

void WorldMapPortUI::SetSail() {
    _navMeshManager->SetShipDestination(_physicalPostionPort->Position());
    // The player pays the price that the menu showed.
    const int price = _navMeshManager->GetTravelCost(_navMeshManager->_daysToTravel);
    // Planning again works out the travel time anew, which could change the price, so it waits
    // until the price has been read.
    PlanVoyage();
    ShipModule::Current().ConsumeGold(price);
    _navMeshManager->_paidPrice = price;
    // On arrival, OnDestinationReached compares this port with each marker's own to find the goal.
    _navMeshManager->_targetPort = _port;
    AudioManager::Instance().PlaySound(SFXSounds::LeavePort);
    AudioManager::Instance().StartLoopPlayForClip(SFXSounds::TravelShip, kTravelSoundFade);
}

void WorldMapPortUI::OnVoyageStarted() {
    canInteract = false;
    _portUiRefernces._isAnchored->Owner().SetActive(false);
    _navMeshManager->ChangeShipIconVisibility(true);
}

void WorldMapPortUI::OnDestinationReached() {
    canInteract = true;
    // The ship's port is set before any visuals are refreshed. Each listening marker repeats this
    // with the same port, so the order in which they are called does not matter.
    ShipModule::Current().SetCurrentPort(_navMeshManager->_targetPort);
    // Only the marker of the goal moors the ship and saves, so this is not repeated by the others.
    if (_port == _navMeshManager->_targetPort) {
        _navMeshManager->MoorAt(_physicalPostionPort->Position());
        if (_navMeshManager->_worldMapWavesController) _navMeshManager->_worldMapWavesController->UpdateWavesState();
        ShipModule::SaveData();
    }
    // The refresh comes last and on the other markers too, because _isAnchored has to change both
    // at the port left and at the one reached.
    UpdateVisuals();
}

}  // namespace Velmora
