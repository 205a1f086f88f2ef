/*
 * Sends ships across the chart and lends them from a pool. SetDeparture places a ship with its
 * agent off; StartTravel turns the agent on and clears the arrival flag, and OnUpdate then raises
 * _onDestinationReached once for that trip. The pool takes ships from the front of one list and
 * returns them to its back, fading them in and out.
 */
#include "worldmap/ambience/WorldMapAIShip.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/SpriteView.h"
#include "worldmap/rules/WorldMapShipAIData.h"
#include "worldmap/sailing/SpriteFade.h"

namespace Velmora {

void WorldMapAIShip::SetDeparture(Vec3 source) {
    _agent->SetEnabled(false);
    Owner().SetPosition(source);
}

void WorldMapAIShip::StartTravel(Vec3 destination) {
    _destinationReached = false;
    _agent->SetEnabled(true);
    _agent->SetDestination(destination);
}

void WorldMapAIShip::OnUpdate() {
    if (_destinationReached) return;
    if (_route) _route->_currentPosition = Owner().Position();
    if (_agent->RemainingDistance() > kMinDistanceToReach) return;
    // Set before the event, so that a listener calling StartTravel at once does not have its
    // cleared flag overwritten.
    _destinationReached = true;
    _onDestinationReached.Raise();
}

void WorldMapAIShip::ActivateShip() {
    // Stops a fade-out still running, which would otherwise hide the ship after it was lent again.
    StopRoutines();
    Owner().SetActive(true);
    Start(FadeSprite(_shipSprite, 1));
}

void WorldMapAIShip::DeactivateShip() {
    StopRoutines();
    Start(FadeOut());
}

Routine WorldMapAIShip::FadeOut() {
    co_await FadeSprite(_shipSprite, 0);
    Owner().SetActive(false);
}

void WorldMapAIShipPool::OnCreate() {
    for (WorldMapAIShip* ship : Owner().GetAllInChildren<WorldMapAIShip>(Hidden::Include))
        _availableShips.emplace_back(ship);
}

WorldMapAIShip* WorldMapAIShipPool::PullShip() {
    if (_availableShips.empty()) return nullptr;
    const Ref<WorldMapAIShip> ship = _availableShips.front();
    _availableShips.erase(_availableShips.begin());
    _unavailableShips.push_back(ship);
    ship->ActivateShip();
    return ship;
}

void WorldMapAIShipPool::PushShip(WorldMapAIShip& ship) {
    // A ship that was never lent, or has come back already, must not be listed twice.
    if (std::erase_if(_unavailableShips, [&ship](WorldMapAIShip* lent) { return lent == &ship; }) == 0) return;
    ship.DeactivateShip();
    _availableShips.emplace_back(&ship);
}

}  // namespace Velmora
