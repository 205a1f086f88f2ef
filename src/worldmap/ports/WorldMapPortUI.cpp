#include "worldmap/ports/WorldMapPortUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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
    UpdateResourceState();
    SetAnchoredState();
}

void WorldMapPortUI::SetNamePaperSprite() {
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

void WorldMapPortUI::ShowPortMenu(bool isShown) {
    AlertBox().SetActive(false);
    _portUiRefernces._portMenu->Owner().SetActive(isShown);
    _portUiRefernces._isAnchored->Owner().SetActive(!isShown);
}

Object& WorldMapPortUI::AlertBox() const {
    return *_portUiRefernces._resourceState->Owner().Parent();
}

void WorldMapPortUI::TownButtonAction() {
    if (!canInteract) return;
    _isSubMenuActivated ? DeactivateSubMenu() : ActivateSubmenu();
}

void WorldMapPortUI::ActivateSubmenu() {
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
    PlanVoyage();
    const int price = _navMeshManager->GetTravelCost(_navMeshManager->_daysToTravel);
    const bool canPay = ShipModule::Current().Gold.Value() >= static_cast<float>(price);
    _travelCost->SetText(std::to_string(price));
    _travelCost->color = canPay ? _affordableColor : _unaffordableColor;
    _confirmTravel->interactable = canPay;
    Image& cloth = *_portUiRefernces._travelCloth;
    cloth.SetSprite(canPay ? _commonPortSprites._canTavelCloth : _commonPortSprites._invalidTravelCloth);
    cloth.Owner().SetActive(true);
    AlertBox().SetActive(false);
}

void WorldMapPortUI::DeactivateTravelSubmenu() {
    _isSubMenuActivated = false;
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
    if (static_cast<float>(ship.Crew._currentCrew) / Crew::maxCrew < Crew::travelTresholdLimit)
        return Warn(kNotEnoughtCrewMessage);
    if (ship.GetShipHealthPercentage() / 100 < kHealthThresholdForTravel) return Warn(kNotEnoughtHealth);
    SetSail();
    DeactivateSubMenu();
}

void WorldMapPortUI::Warn(const char* message) {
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
    PlanVoyage();
    ShipModule::Current().ConsumeGold(price);
    _navMeshManager->_paidPrice = price;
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
    ShipModule::Current().SetCurrentPort(_navMeshManager->_targetPort);
    if (_port == _navMeshManager->_targetPort) {
        _navMeshManager->MoorAt(_physicalPostionPort->Position());
        if (_navMeshManager->_worldMapWavesController) _navMeshManager->_worldMapWavesController->UpdateWavesState();
        ShipModule::SaveData();
    }
    UpdateVisuals();
}

}  // namespace Velmora
