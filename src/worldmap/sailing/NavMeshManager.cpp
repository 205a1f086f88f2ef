/*
 * Sails the ship along a navigation route and turns the distance covered into days. Each frame
 * first counts days against the distance left, then checks whether the voyage has begun or ended,
 * then writes the date while it is still under way. A new destination does not itself mark the
 * ship as travelling; the distance left does that on a later check. Arrival raises an event for
 * the listeners before the travel quest is processed.
 */
#include "worldmap/sailing/NavMeshManager.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/SpriteView.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "worldmap/ambience/WorldMapWavesController.h"
#include "worldmap/fog/Fog.h"
#include "worldmap/ports/NewPort.h"
#include "worldmap/rules/TravelEncountersManager.h"
#include "worldmap/rules/VoyageRules.h"
#include "worldmap/sailing/SpriteFade.h"

namespace Velmora {

void NavMeshManager::OnCreate() {
    _worldMapWavesController = FindComponent<WorldMapWavesController>();
    for (NewPort* piece : FindComponents<NewPort>()) {
        _portPieces.emplace_back(piece);
        if (piece->_port == ShipModule::Current().currentPort) _destinationPortdata = piece;
    }
}

void NavMeshManager::OnEnable() {
    _shipRenderer->Owner().SetActive(false);
    _readyForNewTravel = true;
}

NavAgent& NavMeshManager::Agent() const {
    return *Ref<NavAgent>(Owner().Get<NavAgent>());
}

SO_Port* NavMeshManager::DestinationPort() const {
    return _destinationPortdata ? _destinationPortdata->_port : nullptr;
}

float NavMeshManager::GetNavMeshPathDistance(Vec3 destinationPoint) const {
    return Agent().CalculatePath(destinationPoint).Length();
}

void NavMeshManager::CalculateTimeForTravel(float distance) {
    const ShipModule& ship = ShipModule::Current();
    _decrementalDistance = distance;
    _daysToTravel = VoyageRules::DaysFor(distance, ship.Crew._currentCrew, ship.GetMSRaw());
    // At least one day is used as the divisor, so a plan of 0 days does not divide by zero.
    _distanceToPassADay = distance / static_cast<float>(std::max(_daysToTravel, 1));
}

int NavMeshManager::GetTravelCost(int daysToTravel) const {
    return VoyageRules::CostOf(daysToTravel, _dayPrice, _dayPricePerCrewMember, ShipModule::Current());
}

void NavMeshManager::SetShipDestination(Vec3 targetPostion) {
    // A voyage under way cannot be redirected, since its start date and origin are still in use.
    if (_isTravelling) return;
    _daysTravelled = 0;
    _originialPort = ShipModule::Current().currentPort;
    _travelStartDate = ShipModule::Current().days;
    Agent().SetDestination(targetPostion);
    onNewDestinationSet.Raise();
}

void NavMeshManager::MoorAt(Vec3 point) {
    Agent().SetEnabled(false);
    // Only x and z are taken from the point; the ship keeps its own height.
    Owner().SetPosition({point.x, Owner().Position().y, point.z});
    Agent().SetEnabled(true);
}

void NavMeshManager::OnUpdate() {
    if (_isTravelling) TravelTimeMove();
    CheckPath();
    // Counts from the start date instead of adding to the current one, so repeating it each frame
    // does no harm.
    if (_isTravelling) ShipModule::Current().SetDays(_travelStartDate + _daysTravelled);
}

void NavMeshManager::TravelTimeMove() {
    _readyForNewTravel = false;
    if (_daysToTravel == 0 || Agent().isStopped) return;
    RegisterTravelZone();
    // This does not restore the opacity that a fade took away; ChangeShipIconVisibility does.
    _shipRenderer->Owner().SetActive(true);

    const float distance = Agent().RemainingDistance();
    if (distance < 1) return StopShipTravelling();
    // A route of 10 planned as 4 days gives 2.5 a day, so days are counted once less than 7.5, 5
    // and 2.5 remain. The fourth would need less than 0. One frame counts at most one day.
    if (_decrementalDistance - distance <= _distanceToPassADay) return;
    ++_daysTravelled;
    --_daysToTravel;
    _decrementalDistance = _distanceToPassADay * static_cast<float>(_daysToTravel);
    TravelEncountersManager::Instance()->TriggerZoneEncounterChance(_daysTravelled, _currentMapZone);
}

void NavMeshManager::RegisterTravelZone() {
    // Where no fog lies above, the last zone stays in force.
    if (SO_FogPiece* piece = Fog::PieceAbove(Owner().Position())) _currentMapZone = piece;
}

void NavMeshManager::StopShipTravelling() {
    _readyForNewTravel = true;
    ShipModule::Current().DockedPort().Population().MaximumTownChanced();
}

void NavMeshManager::CheckPath() {
    // A destination nearer than this never starts a voyage, so it raises no arrival either.
    if (Agent().RemainingDistance() >= kArrivalDistance) {
        _isTravelling = true;
    } else if (_isTravelling) {
        _isTravelling = false;
        // A long frame can carry the ship past the stretch in which the stop step runs.
        _readyForNewTravel = true;
        onPathCompleted.Raise();
        ShipModule& ship = ShipModule::Current();
        ship._guideQuestManager.ProcessTravelQuest(ship.PortDocked);
    }
}

void NavMeshManager::ChangeShipIconVisibility(bool isVisible) {
    // The last arrival's fade may still be running.
    StopRoutines();
    _shipRenderer->Owner().SetActive(isVisible);
    _shipRenderer->SetAlpha(isVisible ? 1 : 0);
}

void NavMeshManager::FadeOutShip() {
    StopRoutines();
    Start(FadeAndHideShip());
}

Routine NavMeshManager::FadeAndHideShip() {
    co_await FadeSprite(_shipRenderer, 0);
    // Must wait for the fade to end, or the ship would vanish at once.
    _shipRenderer->Owner().SetActive(false);
}

}  // namespace Velmora
