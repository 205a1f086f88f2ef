/*
 * Links the port markers with the voyage, the markets, the travel log and the renaming menu. Most
 * of the work hangs on the arrival event, whose listeners depend on the order in which they are
 * added here. Encounters gather in a registry during the voyage and are passed to the log after
 * the books are done. A new destination empties the registry for the next trip.
 */
#include "worldmap/sailing/WorldMapPortsManager.h"

#include "engine/platform/Random.h"
#include "engine/services/Analytics.h"
#include "foundation/services/PlayServices.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "worldmap/camera/CameraFollowWorldMap.h"
#include "worldmap/hud/TopNaviagtionBarUI.h"
#include "worldmap/log/TravelLogUI.h"
#include "worldmap/ports/RenameMenuWorldUI.h"
#include "worldmap/ports/WorldMapPortUI.h"
#include "worldmap/rules/TravelEncountersManager.h"
#include "worldmap/sailing/NavMeshManager.h"
#include "worldmap/sailing/ResourcesInPortManager.h"

namespace Velmora {
namespace {

constexpr float kMusicFade = 0.02f;

}  // namespace

void WorldMapPortsManager::OnCreate() {
    const AmbientSounds music = Random::Range(0, 2) == 0 ? AmbientSounds::World2 : AmbientSounds::World;
    AudioManager::Instance().PlayAmbientSound(music, false, kMusicFade);

    // The markers listen first, so the ship is docked by the time the books are done.
    AssignData();
    _navMeshManager->onPathCompleted.Add(this, &WorldMapPortsManager::OnPathCompletedAction);
    _travelLogUI->SetNavMeshManager(_navMeshManager);
    // Added after the bookkeeping, so the log receives its data once markets, visits and the save
    // are settled.
    _navMeshManager->onPathCompleted.Add(this, &WorldMapPortsManager::HandOverLog);
    _renameMenuWorldUI->onTownRename.Add(this, &WorldMapPortsManager::UpdateMarkers);
    // Only the docked port can be renamed, and the bar names it.
    _renameMenuWorldUI->onTownRename.Add(this, [] {
        // The bar may be absent from the scene, in which case there is nothing to refresh.
        if (auto* bar = FindComponent<TopNaviagtionBarUI>()) bar->UpdateCity();
    });
    // The missions name their ports as they are called now.
    _renameMenuWorldUI->onTownRename.Add(this, [] { ShipModule::Current()._guideQuestManager._onQuestUpdate.Raise(); });
    // Emptied at departure and not on arrival, so the last voyage's encounters stay readable in
    // port.
    _navMeshManager->onNewDestinationSet.Add(this, [this] { _encounterRegestry = {}; });
    TravelEncountersManager::Instance()->onEncounterRegistred.Set(this,
                                                                  &WorldMapPortsManager::OnEncounterRegistredAction);
}

std::vector<WorldMapPortUI*> WorldMapPortsManager::GetWorldMapPortUIs() const {
    std::vector<WorldMapPortUI*> markers;
    // Looks at direct children only and builds the list anew on each call, so it follows markers
    // that are added or removed.
    for (const Object* child : Owner().Children())
        if (auto* marker = child->Get<WorldMapPortUI>()) markers.push_back(marker);
    return markers;
}

WorldMapPortUI* WorldMapPortsManager::GetWorldMapPortUIBasedOnCity(PortNames portName) const {
    for (WorldMapPortUI* marker : GetWorldMapPortUIs())
        if (marker->_port->_portMapData.ID() == portName) return marker;
    return nullptr;
}

void WorldMapPortsManager::AssignData() {
    for (WorldMapPortUI* marker : GetWorldMapPortUIs()) {
        // Any type other than a colony gets the pirate sprites.
        const bool isColony = marker->_port->_portMapData._portType == TownPortType::Colony;
        marker->AssignData(isColony ? _colonisPortSprites : _piratePortSpries, _commonPortSprites, _navMeshManager,
                           _marketUI, _camera);
    }
    // Runs after the loop, when each marker has its sprites and references.
    UpdateMarkers();
}

void WorldMapPortsManager::UpdateMarkers() const {
    for (WorldMapPortUI* marker : GetWorldMapPortUIs()) marker->UpdateVisuals();
}

// `_targetPort` must be set before the ship arrives: it is dereferenced here, and
// SetShipDestination does not fill it.
void WorldMapPortsManager::OnPathCompletedAction() {
    AudioManager::Instance().StopLoopPlayForClip(SFXSounds::TravelShip, WorldMapPortUI::kTravelSoundFade);
    AudioManager::Instance().PlaySound(SFXSounds::ReachPort);
    _navMeshManager->FadeOutShip();

    ShipModule& ship = ShipModule::Current();
    // The call in the condition does the work. It is repeated until it returns false, so one
    // arrival can settle more than one quest.
    while (ship.comercialQuestManager.UpdateQuestTimers(ship.days)) {
    }
    _resourcesInPortManager->ManageResourcesDuringTravel();
    // The markers drew their shortages before the markets moved.
    UpdateMarkers();

    // Must come before the port is marked as visited, or a first visit would look like a return
    // and earn nothing.
    IncrementAchivementTravel();
    _navMeshManager->_targetPort->_portMapData._save._visited = true;
    // Saved last, so that the quests, the markets and the visit are in the same save.
    ShipModule::SaveData();
}

void WorldMapPortsManager::HandOverLog() {
    _travelLogUI->_originalPort = _navMeshManager->_originialPort;
    _travelLogUI->SetRegistredEncounter(_encounterRegestry);
}

void WorldMapPortsManager::IncrementAchivementTravel() const {
    const PortMapData& port = _navMeshManager->_targetPort->_portMapData;
    // Only a first visit counts towards the achievements and the analytics event.
    if (port._save._visited) return;
    PlayServices::UnlockAchievement(achievement_maiden_voyage);
    if (port._portType == TownPortType::Pirates) PlayServices::IncrementAchivementOneStep(achievement_scallywag);
    if (port._portType == TownPortType::Colony) PlayServices::IncrementAchivementOneStep(achievement_citizen);
    // Counts a first visit to a port of any type, on top of the step for pirates or colonies.
    PlayServices::IncrementAchivementOneStep(achievement_seen_it_all);
    Analytics::LogEvent(Analytics::kParameterTravelClass, {{Analytics::kParameterValue, port._name}});
}

void WorldMapPortsManager::OnEncounterRegistredAction(const EncounterEntry& encounterEntryData) {
    // Appended as they happen, so the log gets them in the order of the voyage.
    _encounterRegestry._encounterEntryData.push_back(encounterEntryData);
}

}  // namespace Velmora
