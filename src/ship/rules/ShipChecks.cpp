/*
 * Three checks read the live ship module and log a line for each rule that its content breaks.
 * `AddShipChecks` hands them over by name, and a new check has to be added there too. A failed
 * `Expect` doesn't end its check, so one run can report several faults. `CheckPorts` goes through
 * the port table and gives each port's record to `CheckMarket`, which works on a copy because it
 * changes stocks.
 */
#include "ship/rules/ShipChecks.h"

#include <algorithm>

#include "engine/scene/ContentChecks.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "ship/rules/trade/SO_Resources.h"
#include "ship/rules/trade/SO_TownResources.h"

namespace Velmora {
namespace {

/// The cargo view has four rows of four.
constexpr int kMostContainers = 16;
/// Each point of speed takes five percent off a voyage.
constexpr int kSpeedOfNoVoyage = 20;

// Returns after logging, so it is no guard: the statement after a failed `Expect` still runs.
void Expect(bool holds, std::string_view subject, std::string_view fault) {
    if (!holds) LogError("{} {}", subject, fault);
}

void CheckParts() {
    const ShipComponents& ship = ShipModule::Current().ShipComponets;
    for (const ShipComponentType type : EnumValues<ShipComponentType>()) {
        const IShipPart& part = ship.Part(type);
        Expect(part.LevelCount() > 1, EnumName(type), "has no upgrade");
        Expect(std::ssize(part.icons) == part.LevelCount(), EnumName(type), "needs an icon for each level");
    }
    // Goes through all levels of the hold, not just the one in use. A level of 16 containers
    // passes, one of 17 is logged.
    for (const HoldData& level : ship._hold.upgrades->balance.levels)
        Expect(level.nrContainere <= kMostContainers, level._name, "has more containers than can be shown");
    // At five percent a point, a speed of 19 leaves 5 percent of a voyage and 20 leaves nothing,
    // hence the strict comparison.
    for (const SailData& level : ship._sail.upgrades->balance.levels)
        Expect(level.speed < kSpeedOfNoVoyage, level._name, "would make voyages take no time");
    Expect(!ship._crewThresholds.empty(), "the ship", "has no crew thresholds");
}

void CheckGoods() {
    ShipModule& module = ShipModule::Current();
    const GlobalResources& prices = module._townResources->balance._globalResourcesSO;
    // `equal` compares length as well as order, so a missing or doubled good fails just as two
    // swapped ones do.
    Expect(std::ranges::equal(prices._globalResources, kGoods, {}, &GlobalResource::_resourceType), "the price table",
           "does not list the goods in order");
    const SO_Resources& goods = *module.Cargo()._available;
    Expect(std::ranges::equal(goods.balance._data, EnumValues<ResourceType>(), {}, &ResourceClass::_resourceType),
           goods.AssetName(), "does not list the goods in order");
    for (const ResourceType good : kGoods)
        Expect(goods.ExtractResourceSprite(good) && goods.ExtractResourceSpriteDisabled(good), EnumName(good),
               "lacks an icon");
}

/// `port` is a copy, whose market is emptied to find the best sale there could be.
void CheckMarket(PortMapData port) {
    // Comes before the loop, which overwrites the stocks in `port._save`.
    port.CreateSaveData().Validate();
    for (ResourceTownSaveData& good : port._save._townResources) {
        const std::string subject = fmt::format("{} at {}", EnumName(good._type), port._name);
        good._stock = 0;
        Expect(port.CalculatePriceForCurrentAmmountOfResource(port.MaxCapacity() + 1, good) >= 1, subject, "is free");
        // `GetTradePrice` gets only the good's type, so the zero stock had to be written into the
        // port through the reference. `GainGold` cuts what lies above the limit: a sale worth
        // 26000 would pay 25000.
        Expect(port.GetTradePrice(good._type, port.MaxCapacity(), false) <= ShipModule::kLimitGoldInOneTurn, subject,
               "can sell for more than one gain may pay");
    }
    for (const ResourceProperties& good : port.TradeRules()._resourcesList) {
        const AiTradeAction &buy = good._balance._aiBuy, &sell = good._balance._aiSell;
        // The `+ 1` fits trades that begin strictly beyond their threshold. With a buying
        // threshold of 10, the lowest stock to buy from is 11, so an amount of 11 leaves 0 and
        // still passes.
        Expect(buy._ammount <= buy._threshold + 1 && sell._threshold + sell._ammount <= port.MaxCapacity() + 1,
               port._name, "can trade its own stock out of range");
    }
    Expect(std::ranges::any_of(kGoods, [&](ResourceType good) { return port.IsResourceProduced(good); }), port._name,
           "produces nothing");
    // A port worth sailing to is short of something: a good that its marker shows as scarce from the start.
    const TownResource& rules = port.TradeRules();
    Expect(std::ranges::any_of(rules._resourcesList,
                               [&](const ResourceProperties& good) {
                                   // This stock belongs to the trade rules and not to
                                   // `port._save`, so the emptying above doesn't affect it. A
                                   // stock equal to the threshold counts as scarce.
                                   return good._save._stock <=
                                          rules.RulesFor(good._balance._resourceRarity).scarceThreshold;
                               }),
           port._name, "lacks nothing");
}

void CheckPorts() {
    const SO_WorldMapPortsBalance& table = *ShipModule::Current()._worldMapPorts;
    for (const PortNames id : EnumValues<PortNames>())
        Expect(id == PortNames::None || table.GetPortById(id), EnumName(id), "is not in the port table");
    for (const SO_Port* asset : table._portsListData) {
        const PortMapData& port = asset->_portMapData;
        // The slash makes the whole last part of the asset's name count: "/Port" doesn't match a
        // name that ends in "/NewPort".
        Expect(asset->AssetName().ends_with("/" + EnumName(port.ID())), asset->AssetName(),
               "is matched with another port's balance");
        Expect(asset->_townScene != TownID::None && port._portType != TownPortType::None, port._name,
               "needs a town scene and a kind");
        CheckMarket(port);
    }
}

}  // namespace

void AddShipChecks(ContentChecks& checks) {
    checks.Add("ship parts", CheckParts);
    checks.Add("goods", CheckGoods);
    checks.Add("ports and markets", CheckPorts);
}

}  // namespace Velmora
