/*
 * Checks the chart's content and logs an error for each rule that is broken. The berths are read
 * from the port template and serve both the route check and the fog check. The other two checks
 * work on data alone: the strength of encounters, and the order in which the story moves through
 * the fog groups. Registration at the end hands each check over under a readable name.
 */
#include "worldmap/sailing/SeaChecks.h"

#include "engine/core/Lists.h"
#include "engine/data/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Template.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "worldmap/ambience/CloudController.h"
#include "worldmap/fog/Fog.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/rules/VoyageRules.h"

namespace Velmora {
namespace {

// Both bounds are allowed: 3 and 8 days pass, 2 and 9 are reported.
constexpr int kFewestDaysToANeighbour = 3;
constexpr int kMostDaysToANeighbour = 8;
/// How far a route may end from its berth, which must lie in open water.
constexpr float kBerthTolerance = 0.05f;

using Berths = std::map<SO_Port*, Vec3>;

// Each call instantiates the port template again. A port without a berth is logged and left out of
// the map, so the checks that follow pass over it.
Berths PlaceBerths() {
    Object& places = Instantiate(&Resource<Template>("map/EachPort"));
    Berths berths;
    for (SO_Port* port : ShipModule::Current()._worldMapPorts->_portsListData) {
        if (const Object* berth = places.Find(EnumName(port->_portMapData.ID()) + "/Berth"))
            berths[port] = berth->Position();
        else
            LogError("{} is not on the chart", port->AssetName());
    }
    return berths;
}

void CheckRoutes() {
    const NavMesh& sea = Resource<NavMesh>("Chart");
    const auto& sails = ShipModule::Current().ShipComponets._sail.upgrades->balance.levels;
    // The fastest sail is looked up by its speed, so the levels need not be sorted for this.
    const int bestSpeed = std::ranges::max(sails, {}, &SailData::speed).speed;
    for (const Berths berths = PlaceBerths(); const auto& [port, start] : berths) {
        float nearest = std::numeric_limits<float>::max();
        // Each pair is tried in both directions, since the route is searched from one berth to the
        // other.
        for (const auto& [other, goal] : berths) {
            if (other == port) continue;
            const NavPath route = sea.FindPath(start, goal);
            // Even a complete route may end beside its goal, so its last corner is measured
            // against the berth. The status is tested first, which keeps `back` from being read on
            // a route that was not completed.
            if (route.status != PathStatus::Complete || glm::distance(route.corners.back(), goal) > kBerthTolerance)
                LogError("no route leads from {} to the berth of {}", port->AssetName(), other->AssetName());
            else if (VoyageRules::DaysFor(route.Length(), Crew::maxCrew, bestSpeed) < 1)
                LogError("the best ship needs no day from {} to {}", port->AssetName(), other->AssetName());
            nearest = std::min(nearest, route.Length());
        }
        // The nearest neighbour is judged with the starting crew and the first sail level instead.
        const int days = VoyageRules::DaysFor(nearest, Crew::startingCrewNumber, sails.front().speed);
        if (days < kFewestDaysToANeighbour || days > kMostDaysToANeighbour)
            LogError("{} is {} days from its nearest neighbour", port->AssetName(), days);
    }
}

void CheckFogOnTheChart() {
    // The fog has to be placed before the berths are looked up beneath it.
    Instantiate(&Resource<Template>("map/Fog"));
    for (const auto& [port, berth] : PlaceBerths())
        if (const SO_FogPiece* piece = Fog::PieceAbove(berth); !piece || !Contains(piece->_ports, port))
            LogError("{} does not lie under the fog that lists it", port->AssetName());

    constexpr float kStep = 0.5f;
    // Samples the sea every half unit, starting 0.125 inside the edge. The first gap ends the
    // check, so one hole does not fill the log.
    for (float x = kStep / 4 - CloudController::kXBound; x < CloudController::kXBound; x += kStep)
        for (float z = kStep / 4 - CloudController::kZBound; z < CloudController::kZBound; z += kStep)
            if (!Fog::PieceAbove({x, 0, z})) return LogError("no piece of fog covers the sea at {}, {}", x, z);
}

void CheckEncounterData() {
    for (const SO_FogPiece* piece : SO_Fog::Instance().fogPieces) {
        const auto& [order, pirates, storm, debris] = piece->_zoneEncountersData;
        // Pirates need damage or armour, not both: 0 and 1 pass, 0 and 0 do not.
        if (pirates._damage + pirates._armor < 1 || storm._damage < 1 || debris._quantity < 1)
            LogError("{} needs a strength for its pirates and storms, and a quantity of debris", piece->AssetName());
    }
}

void CheckStoryOpensOutward() {
    const ShipModule& ship = ShipModule::Current();
    int lastGroup = 0;
    for (const StoryMission* mission : ship._storyManager._storyMissions) {
        for (const SO_FogPiece* piece : SO_Fog::Instance().fogPieces) {
            if (!Contains(piece->_ports, ship._worldMapPorts->GetPortById(mission->_town))) continue;
            // Groups may repeat but not fall: 0, 1, 1, 2 passes, while 0, 2, 1 reports the third
            // mission. Each mission is compared with the one before it, not with the highest group
            // so far.
            if (piece->_group < lastGroup) LogError("{} opens before the chapter before it", mission->AssetName());
            lastGroup = piece->_group;
        }
    }
}

}  // namespace

void AddSeaChecks(ContentChecks& checks) {
    checks.Add("sea routes", CheckRoutes);
    checks.Add("fog on the chart", CheckFogOnTheChart);
    checks.Add("encounters", CheckEncounterData);
    checks.Add("the story's way across the chart", CheckStoryOpensOutward);
}

}  // namespace Velmora
