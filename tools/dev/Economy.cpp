#include <map>

#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/QuestData.h"
#include "dev/Economy.h"
#include "dev/SavedGame.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "items/rules/Blueprint.h"
#include "items/rules/Forge.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "town/rules/ComercialQuestManager.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/rules/VoyageRules.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora::Dev {
namespace {

/// A trip of the market, the chart and the log, as the campaign plays it, and a level, as the levels are built to last.
constexpr double kTripMinutes = 1.5, kLevelMinutes = 4;
/// Contracts are drawn at random; each good of each port is drawn this often.
constexpr int kContractDraws = 10;
/// The ports a trip from one port is weighed to.
constexpr size_t kNeighbours = 3;

ShipModule& Ship() {
    return ShipModule::Current();
}

template <class T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Trip {
    SO_Port* to = nullptr;
    ResourceType good = ResourceType::None;
    int units = 0, profit = 0, fare = 0, days = 0;
};

class Sea {
public:
    Sea() : _chart(Resource<NavMesh>("Chart")) {
        Object& places = Instantiate(&Resource<Template>("map/EachPort"));
        for (SO_Port* port : Ship()._worldMapPorts->_portsListData)
            if (const Object* berth = places.Find(EnumName(port->_portMapData.ID()) + "/Berth"))
                _berths[port] = berth->Position();
        _fares = FindComponent<NavMeshManager>();
        if (!_fares) throw Error("the chart's sailing is not loaded");
    }

    int Days(SO_Port* from, SO_Port* to) const {
        const float distance = _chart.FindPath(_berths.at(from), _berths.at(to)).Length();
        return std::max(1, VoyageRules::DaysFor(distance, Ship().Crew._currentCrew, Ship().GetMSRaw()));
    }

    int Fare(int days) const { return _fares->GetTravelCost(days); }

    std::vector<SO_Port*> Nearest(SO_Port* from, const std::vector<SO_Port*>& among) const {
        std::vector<std::pair<int, SO_Port*>> byDays;
        for (SO_Port* port : among)
            if (port != from) byDays.emplace_back(Days(from, port), port);
        std::ranges::sort(byDays, {}, &std::pair<int, SO_Port*>::first);
        std::vector<SO_Port*> nearest;
        for (const auto& [days, port] : byDays)
            if (nearest.size() < kNeighbours) nearest.push_back(port);
        return nearest;
    }

    /// The best hold to carry from one port to the other, bought at one's prices and sold at the other's.
    Trip BestTrip(SO_Port* from, SO_Port* to) const {
        const PortMapData& here = from->_portMapData;
        const PortMapData& there = to->_portMapData;
        Trip best{.to = to, .days = Days(from, to)};
        best.fare = Fare(best.days);
        best.profit = -best.fare;
        for (const ResourceType good : kGoods) {
            const int units =
                std::min(here.GetStockOfSpecificResource(good), Ship().Cargo().GetAvailableSpaceForType(good));
            if (units <= 0 || there.MaxCapacity() == 0) continue;
            const int profit = Truncate(there.GetTradePrice(good, units, false)) -
                               Truncate(here.GetTradePrice(good, units, true)) - best.fare;
            if (profit > best.profit) best = {to, good, units, profit, best.fare, best.days};
        }
        return best;
    }

private:
    const NavMesh& _chart;
    std::map<SO_Port*, Vec3> _berths;
    const NavMeshManager* _fares = nullptr;
};

/// Buying a lot and selling it back at once, in every market, for every good and size of lot.
int BestRoundTrip(std::string& where) {
    int best = std::numeric_limits<int>::min();
    for (const SO_Port* port : Ship()._worldMapPorts->_portsListData)
        for (const ResourceType good : kGoods) {
            PortMapData market = port->_portMapData;
            const int stock = market.GetStockOfSpecificResource(good);
            for (int units = 1; units <= stock; ++units) {
                PortMapData after = market;
                const int paid = Truncate(after.GetTradePrice(good, units, true));
                after.UnloadResourceFromTown(good, units);
                const int gain = Truncate(after.GetTradePrice(good, units, false)) - paid;
                if (gain > best) {
                    best = gain;
                    where = fmt::format("{} {} at {}", units, EnumName(good), port->_portMapData._name);
                }
            }
        }
    return best;
}

/// What one container of a new ship's hold takes.
int kHold = 0;

/// What delivering a contract earns over buying its goods in the cheapest market of the zone.
int ContractNet(const std::vector<SO_Port*>& zone, const SO_Port& port, ResourceType good) {
    const ComercialQuestData contract = Ship().comercialQuestManager.GenerateComercialQuest(port._portMapData, good, 0);
    float cheapest = std::numeric_limits<float>::max();
    for (const SO_Port* source : zone)
        if (source != &port && source->_portMapData.GetStockOfSpecificResource(good) >= contract._wantedQuantity)
            cheapest = std::min(cheapest, source->_portMapData.GetTradePrice(good, contract._wantedQuantity, true));
    if (cheapest == std::numeric_limits<float>::max()) return 0;
    // A contract larger than the hold takes a trip for each hold of it.
    const int holds = (contract._wantedQuantity + kHold - 1) / kHold;
    return (contract.PayOn(0) - Truncate(cheapest)) / std::max(holds, 1);
}

struct Want {
    std::string name;
    int price = 0;
    int zone = 0;
};

/// The next levels of the ship's parts, by the zone where a ship wants them, and the forge's price of every blueprint
/// in the zone whose chests hold it.
std::vector<Want> Wants() {
    std::vector<Want> wants;
    const ShipComponents& parts = Ship().ShipComponets;
    const auto addPart = [&](const char* name, const auto& part) {
        const auto& levels = part.upgrades->balance.levels;
        for (size_t level = 1; level < levels.size(); ++level)
            wants.push_back({fmt::format("{} {}", name, level), levels[level].cost,
                             static_cast<int>(std::min<size_t>(level - 1, 2))});
    };
    addPart("cannons", parts._cannon);
    addPart("sails", parts._sail);
    addPart("hull", parts._hull);
    addPart("crow's nest", parts._crowNest);
    addPart("hold", parts._hold);
    std::set<const Blueprint*> seen;
    for (const auto& [zone, prefix] :
         {std::pair{0, "levels/rewards/Home"}, {1, "levels/rewards/Middle"}, {2, "levels/rewards/Outer"}})
        for (const LevelReward* reward : Assets::All<LevelReward>()) {
            if (!reward->AssetName().starts_with(prefix)) continue;
            for (const Blueprint* blueprint : reward->_chestItems._itemBlueprints.GetAllBlueprintsInChest())
                if (seen.insert(blueprint).second)
                    wants.push_back({blueprint->GetItem()->Name(), Forge::PriceOf(*blueprint, Ship()), zone});
        }
    return wants;
}

}  // namespace

std::vector<ZoneEconomy> MeasureEconomy(const GameOptions& options, std::string& roundTrip, int& roundTripGain) {
    Simulation game(options, kStandardSave);
    LoadFirstSlot(game);
    OpenScene(game, "World Map");
    game.Settle();
    const Sea sea;
    kHold = Ship().Cargo().GetAvailableSpaceForType(ResourceType::Wood);
    roundTripGain = BestRoundTrip(roundTrip);

    // The zones are those of the fog's pieces.
    std::vector<std::vector<SO_Port*>> zones(3);
    for (const SO_FogPiece* piece : SO_Fog::Instance().fogPieces)
        for (SO_Port* port : piece->_ports)
            zones.at(std::clamp(static_cast<int>(piece->_fogData._difficultyZone), 0, 2)).push_back(port);

    // A full crew, as a captain out to earn would have; the recovery below is weighed with the fewest that may sail.
    Ship().Crew._currentCrew = Crew::maxCrew;
    std::vector<ZoneEconomy> economies;
    const std::vector<Want> wants = Wants();
    for (size_t zone = 0; zone < zones.size(); ++zone) {
        ZoneEconomy economy{.zone = static_cast<int>(zone)};
        std::vector<int> profits, fares, contracts, levels;
        for (SO_Port* port : zones[zone]) {
            Trip best;
            best.profit = std::numeric_limits<int>::min();
            for (SO_Port* next : sea.Nearest(port, zones[zone]))
                if (const Trip trip = sea.BestTrip(port, next); trip.profit > best.profit) best = trip;
            profits.push_back(best.profit);
            fares.push_back(best.fare);
            economy.goodTrips += best.profit >= 2 * best.fare;
            for (const ResourceType good : kGoods)
                if (port->_portMapData.GetStockOfSpecificResource(good) > 0)
                    for (int draw = 0; draw < kContractDraws; ++draw)
                        contracts.push_back(ContractNet(zones[zone], *port, good));
            for (const QuestData* level : port->_availableQuests)
                if (level->_reward) levels.push_back(level->_reward->_levelGoldReward);

            // No gold and no crew, and the ship a wreck: her parts at their best, to mend at the dearest.
            const int crew = Ship().Crew._currentCrew;
            Ship().Crew._currentCrew = static_cast<int>(std::ceil(Crew::travelTresholdLimit * Crew::maxCrew));
            int fare = std::numeric_limits<int>::max();
            for (SO_Port* next : sea.Nearest(port, Ship()._worldMapPorts->_portsListData))
                fare = std::min(fare, sea.Fare(sea.Days(port, next)));
            Ship().Crew._currentCrew = crew;
            // The dearest ship to mend that the zone sees: the home waters' with its first levels, the outer reaches'
            // with its last.
            for (IShipPart* part : Ship().ShipComponets.Parts())
                part->status._level = std::min(part->LevelCount() - 1, static_cast<int>(zone) + 1);
            const int repair = Ship().ShipComponets.GetGoldToRepairAll(0);
            for (IShipPart* part : Ship().ShipComponets.Parts()) part->status._level = 0;
            int easiest = std::numeric_limits<int>::max();
            for (const QuestData* level : port->_availableQuests)
                if (level->_reward) easiest = std::min(easiest, level->_reward->_levelGoldReward);
            economy.worstRecovery = std::max(economy.worstRecovery, static_cast<double>(repair + fare) / easiest);
        }
        economy.ports = static_cast<int>(zones[zone].size());
        economy.tripProfit = Median(profits);
        economy.tripFare = Median(fares);
        economy.contractNet = Median(contracts);
        economy.levelGold = Median(levels);
        economy.tradePerMinute = economy.tripProfit / kTripMinutes;
        economy.contractPerMinute = (economy.contractNet - economy.tripFare) / kTripMinutes;
        economy.levelPerMinute = economy.levelGold / kLevelMinutes;
        const double rate = std::max({economy.tradePerMinute, economy.contractPerMinute, economy.levelPerMinute});
        for (const Want& want : wants)
            if (want.zone == economy.zone) {
                economy.wants.push_back({want.name, want.price});
                economy.cheapestWant = economy.cheapestWant ? std::min(*economy.cheapestWant, want.price) : want.price;
            }
        std::ranges::sort(economy.wants, {}, &std::pair<std::string, int>::second);
        // The dearest step from one want to the next, in minutes of the zone's best earnings.
        int previous = 0;
        for (const auto& [name, price] : economy.wants) {
            economy.longestWait = std::max(economy.longestWait, (price - previous) / rate);
            previous = price;
        }
        economies.push_back(std::move(economy));
    }
    return economies;
}

}  // namespace Velmora::Dev
