/*
 * Plays out the days of a voyage for the ports. Populations grow first for the whole span; then,
 * day by day, each port counts down its contract cooldown, produces goods and trades on its own
 * account, and at the end the game is saved. Stocks and waits change in the port's save half,
 * while the rules are read from its town record.
 */
#include "ship/rules/trade/PortEconomy.h"

#include "engine/platform/Random.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"

namespace Velmora::PortEconomy {
namespace {

/// A market and its town's rules are matched by position.
void ForEachGood(PortMapData& port, const auto& visit) {
    const std::vector<ResourceProperties>& rules = port.TradeRules()._resourcesList;
    // `at` throws if the town has fewer rules than the market has goods.
    for (size_t i = 0; ResourceTownSaveData & good : port._save._townResources) visit(good, rules.at(i++)._balance);
}

void AdvanceOneDay(PortMapData& port) {
    if (int& cooldown = port._save._portNewCommercialQuestCooldown; cooldown > 0) --cooldown;
    AddDailyAmmountOfResourcesToPorts(port);
    ExecuteAISellOrBuyActions(port);
}

}  // namespace

void AdvanceAfterVoyage(SO_WorldMapPortsBalance& ports, int daysTravelled) {
    // A voyage of 3 days counts as 4, and one of 0 still advances the ports by a day.
    const int days = daysTravelled + 1;
    IncreaseTownsPopulation(ports, days);
    for (int day = 0; day < days; ++day)
        for (SO_Port* port : ports._portsListData) AdvanceOneDay(port->_portMapData);
    ShipModule::SaveData();
}

void IncreaseTownsPopulation(SO_WorldMapPortsBalance& ports, int targetDays) {
    for (SO_Port* port : ports._portsListData) port->_portMapData.Population().IncreasePopulation(targetDays);
}

void AddDailyAmmountOfResourcesToPorts(PortMapData& port) {
    ForEachGood(port, [](ResourceTownSaveData& good, const ResourceTownBalanceData& rules) {
        // Counts down before testing, so a wait of 1 produces today.
        if (--good._daysLeftUntillProduction > 0) return;
        const int stock = good._stock + rules._productionOfCurrentResource;
        // A batch is refused whole, not trimmed: 95 in stock plus 10 makes 105, so the stock stays
        // at 95. The wait is not renewed either, which is what makes the next day try again.
        if (stock <= TownResource::kZeroThreshold || stock >= TownResource::kAHundredThreshold) return;
        good._stock = stock;
        good._daysLeftUntillProduction = rules._daysBeforeProduction;
    });
}

// The town's own buying and selling never takes a stock below empty or past what the market can hold, whatever the
// rules' amounts.
void ExecuteAISellOrBuyActions(PortMapData& port) {
    const int capacity = port.MaxCapacity();
    ForEachGood(port, [capacity](ResourceTownSaveData& good, const ResourceTownBalanceData& rules) {
        // At most one of the two actions happens in a day. With a buying threshold of 60 and a
        // selling threshold of 20, a stock of 70 can only fall, one of 10 can only rise, and one
        // of 40 is left alone without a draw.
        if (good._stock > rules._aiBuy._threshold) {
            if (CalculateAiActionChance(rules._aiBuy._chanceToPerformAction))
                good._stock = std::max(good._stock - rules._aiBuy._ammount, 0);
        } else if (good._stock < rules._aiSell._threshold) {
            if (CalculateAiActionChance(rules._aiSell._chanceToPerformAction))
                good._stock = std::min(good._stock + rules._aiSell._ammount, capacity);
        }
    });
}

bool CalculateAiActionChance(int chanceToPerformAction) {
    // The draw is one of 0 to 99, so a chance of 30 succeeds on 0 to 30, and 99 or more always
    // succeeds.
    return chanceToPerformAction >= Random::Range(0, 100);
}

}  // namespace Velmora::PortEconomy
