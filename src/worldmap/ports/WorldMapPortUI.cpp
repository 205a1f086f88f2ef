#include "worldmap/ports/WorldMapPortUI.h"

#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "worldmap/ambience/WorldMapWavesController.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {

void WorldMapPortUI::AssignData(NavMeshManager& navMeshManager) {
    _navMeshManager = &navMeshManager;
    navMeshManager.onPathCompleted.Add(this, &WorldMapPortUI::OnDestinationReached);
}

void WorldMapPortUI::OnStart() {
    _navMeshManager->onNewDestinationSet.Add(this, [this] {
        canInteract = false;
        _navMeshManager->ChangeShipIconVisibility(true);
    });
    if (_port == ShipModule::Current().currentPort) _navMeshManager->MoorAt(_physicalPostionPort->Position());
}

void WorldMapPortUI::UpdateVisuals() {
    _portName->SetLiteralText(_port->_portMapData._name);
}

void WorldMapPortUI::ConfirmTravelButtonAction() {
    ShipModule& ship = ShipModule::Current();
    if (static_cast<float>(ship.Crew._currentCrew) / Crew::maxCrew < Crew::travelTresholdLimit) {
        Start(ActivateWarning(kNotEnoughtCrewMessage));
        return;
    }
    if (ship.GetShipHealthPercentage() / 100 < kHealthThresholdForTravel) {
        Start(ActivateWarning(kNotEnoughtHealth));
        return;
    }

    NavMeshManager& sailing = *_navMeshManager;
    const Vec3 berth = _physicalPostionPort->Position();
    sailing.CalculateTimeForTravel(sailing.GetNavMeshPathDistance(berth));
    const int price = sailing.GetTravelCost(sailing._daysToTravel);
    // The purse may have shrunk in the market since the price was shown.
    if (!ship.ConsumeGold(price)) return;
    sailing._paidPrice = price;
    sailing._targetPort = _port;
    sailing.SetShipDestination(berth);
    AudioManager::Instance().PlaySound(SFXSounds::LeavePort);
    AudioManager::Instance().StartLoopPlayForClip(SFXSounds::TravelShip, kTravelSoundFade);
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

Routine WorldMapPortUI::ActivateWarning(std::string warningMessage) {
    AudioManager::Instance().PlaySound(UISounds::WarningTravel);
    _warningText->SetText(warningMessage);
    _warningText->Owner().Parent()->SetActive(true);
    co_await Seconds(kWarningDuration);
    _warningText->Owner().Parent()->SetActive(false);
}

}  // namespace Velmora
