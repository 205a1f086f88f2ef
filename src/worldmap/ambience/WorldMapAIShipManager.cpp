/*
 * Keeps ships sailing by themselves between the ports that the fog has opened. The open ports are
 * gathered first, since both the relaunch of routes already listed and the later spawning draw on
 * them. After that a countdown in OnUpdate prompts the spawn attempts. Old and new routes alike go
 * through Launch, which lists a route in the shared data until its ship arrives.
 */
#include "worldmap/ambience/WorldMapAIShipManager.h"

#include "engine/core/Lists.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "ship/rules/ports/SO_Port.h"
#include "worldmap/ambience/WorldMapAIShip.h"
#include "worldmap/ports/WorldMapPortUI.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/sailing/WorldMapPortsManager.h"

namespace Velmora {

void WorldMapAIShipManager::OnStart() {
    DecideAvailablePorts();
    PlaceAllExistingShips();
    DecideMaximumNumberOfShipsAndSpawnIntervals();
}

void WorldMapAIShipManager::OnUpdate() {
    _currentCooldown -= Time::Delta();
    if (_currentCooldown > 0) return;
    // The countdown starts at zero, so the first update already makes an attempt. A new wait is
    // drawn whether or not a ship then sets out.
    _currentCooldown = Random::Range(_traffic._minTime, _traffic._maxTime);
    DecideToSpawnShip();
}

// Takes the old list out whole and leaves it empty, because Launch appends to that same list while
// the loop runs. A route with either end closed is dropped.
void WorldMapAIShipManager::PlaceAllExistingShips() {
    // The routes may be left over from another slot, in which more of the sea was open.
    for (const auto& route : std::exchange(_worldMapShipAIData->_aiShips, {}))
        if (Contains(_openPorts, route->_departurePort) && Contains(_openPorts, route->_destinationPort)) Launch(route);
}

void WorldMapAIShipManager::DecideAvailablePorts() {
    for (const WorldMapPortUI* marker : _worldMapPortsManager->GetWorldMapPortUIs())
        if (const PortNames port = marker->_port->_portMapData.ID(); SO_Fog::Instance().IsPortInUnlockedArea(port))
            _openPorts.push_back(port);
}

void WorldMapAIShipManager::DecideMaximumNumberOfShipsAndSpawnIntervals() {
    const int open = SO_Fog::Instance().CheckSectorsUnlocked();
    // Keeps the row with the highest threshold not above the open count, in whatever order the
    // rows stand; on a tie the later one wins. With thresholds 0, 3 and 6 and 4 sectors open, the
    // row for 3 is chosen.
    for (const NumberOfAiShips& row : _unlockedZonesToShipCount)
        if (row._zoneUnlocked <= open && row._zoneUnlocked >= _traffic._zoneUnlocked) _traffic = row;
}

void WorldMapAIShipManager::DecideToSpawnShip() {
    if (_worldMapShipAIData->CurrentNumberOfShip() >= _traffic._count) return;
    std::vector<PortNames> candidates = _openPorts;
    std::erase_if(candidates, [this](PortNames port) {
        return _worldMapShipAIData->GetRoutesWithPortInIt(port) >= kMostRoutesAtAPort;
    });
    if (candidates.size() < 2) return;

    const PortNames departure = Random::Pick(candidates);
    // Without this a route could end where it begins. It is also why two candidates are required
    // above.
    std::erase(candidates, departure);
    Launch(std::make_shared<AiShipRoute>(BerthOf(departure), departure, Random::Pick(candidates)));
}

void WorldMapAIShipManager::Launch(const std::shared_ptr<AiShipRoute>& route) {
    WorldMapAIShip* const ship = _worldMapAIShipPool->PullShip();
    if (!ship) return;
    _worldMapShipAIData->_aiShips.push_back(route);
    // A new route starts at its port's berth, while one kept from before resumes at the position
    // it holds.
    ship->SetDeparture(route->_currentPosition);
    ship->StartTravel(BerthOf(route->_destinationPort));
    ship->_route = route;
    // The handler shares ownership of the route, so the route is still there to be found and
    // erased on arrival, which makes room for another.
    ship->_onDestinationReached.Set(this, [this, ship, route] {
        _worldMapAIShipPool->PushShip(*ship);
        std::erase(_worldMapShipAIData->_aiShips, route);
    });
}

Vec3 WorldMapAIShipManager::BerthOf(PortNames port) const {
    return _worldMapPortsManager->GetWorldMapPortUIBasedOnCity(port)->_physicalPostionPort->Position();
}

}  // namespace Velmora
