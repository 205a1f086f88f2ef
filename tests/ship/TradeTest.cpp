/*
 * Checks the trade of a port: prices that fall as stock rises, totals for several units, average
 * prices paid, daily production, the town's own buying and selling, and alerts. One town is set up
 * with round figures so that each percent of price answers to one unit of stock. Rules are changed
 * on the town and stock on the port's save, and the port reads both when asked. Days are advanced
 * through PortEconomy, either a single step or a whole voyage.
 */
#include <gtest/gtest.h>

#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "ship/rules/trade/PortEconomy.h"
#include "ship/rules/trade/SO_TownResources.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

using enum ResourceType;

/// A port of its own, where wood costs 22 and runs from 150 to 50 percent, and nothing moves unless a test says so.
class Trade : public testing::Test {
protected:
    Trade() {
        // Each good has a base price of 20; the local difference of 10 percent set further down
        // brings wood alone to 22.
        trade.balance._globalResourcesSO._globalResources.assign(kGoods.size(), {Wood, 20});
        town._townId = PortNames::Albatross;
        town._commonResourceMaxPrice = town._exoticResourceMaxPrice = 150;
        town._commonResourceMinPrice = town._exoticResourceMinPrice = 50;
        town._commonResourceScarceAlertThreshold = town._rareResourceScarceAlertThreshold = 10;
        town._exoticResourceScarceAlertThreshold = 3;
        town._commonResourceSurplusAlertThreshold = town._rareResourceSurplusAlertThreshold = 90;
        town._exoticResourceSurplusAlertThreshold = 90;
        for (ResourceProperties& good : town._resourcesList) {
            good._save._stock = 40;
            good._balance._resourceRarity = ResourceRarity::Common;
            // A threshold of 100 keeps the town from buying at the usual stock of 40, so stock
            // stays put unless a test changes the rules.
            good._balance._aiBuy._threshold = 100;
        }
        WoodRules()._localPriceDifferencePercentage = 10;
        // Reset comes last, when the town it is to use has its id, limits and stocks.
        port.Reset({._id = PortNames::Albatross}, trade);
    }

    ResourceTownBalanceData& WoodRules() { return town._resourcesList[0]._balance; }
    // Goods are numbered from 1 while the list starts at 0. The reference is to the port's own
    // save, so writing through it changes the market.
    ResourceTownSaveData& Market(ResourceType good) { return port._save._townResources.at(static_cast<int>(good) - 1); }

    TestGame game;
    SO_TownResources trade;
    TownResource& town = trade.AddNewTown();
    SO_Port asset;
    PortMapData& port = asset._portMapData;
};

TEST_F(Trade, PriceFallsWithStockAndLosesAUnitToRounding) {
    const struct {
        // The price is 150 less the stock, so 40 gives 110, and past 100 it runs on below the
        // minimum to 49. At 53 and 59 rounding makes it one higher than the straight line: 98 and
        // 92 in place of 97 and 91.
        int stock, percent;
    } cases[] = {{40, 110}, {0, 150}, {100, 50}, {101, 49}, {52, 98}, {53, 98}, {59, 92}};
    for (const auto [stock, percent] : cases)
        EXPECT_EQ(port.GeCurrentResourceFinalPercentagePrice(Market(Wood), stock), percent) << stock;
    EXPECT_EQ(port.GeCurrentResourceFinalPercentagePrice({ResourceRarity::Exotic}, 40), 110);
    EXPECT_EQ(port.GeCurrentResourceFinalPercentagePrice({ResourceRarity::None}, 40), 0);
    EXPECT_FLOAT_EQ(port.GetPriceForCurrentCapacityInPort(Wood), 24.2f);
}

TEST_F(Trade, TotalsWalkThePriceUnitByUnit) {
    // Buying starts at the present stock: 110, 111 and 112 percent of 22 make 73.26. Selling
    // starts one unit further on: 109, 108 and 107 percent make 71.28.
    EXPECT_FLOAT_EQ(port.GetTradePrice(Wood, 3, true), 73.26f);
    EXPECT_FLOAT_EQ(port.GetTradePrice(Wood, 3, false), 71.28f);
    // The fortieth unit is sold from a stock of 1, at 149 percent. There is no forty-first, so its
    // price is 0.
    EXPECT_FLOAT_EQ(port.ShowPriceForNextPreviewAmmount(Wood, 40, true), 32.78f);
    EXPECT_EQ(port.ShowPriceForNextPreviewAmmount(Wood, 41, true), 0);

    const struct {
        // An empty purse gives -1, which differs from having some gold but too little. 50 covers
        // 24.20 + 24.42 but not a third unit.
        int gold, units;
    } cases[] = {{0, -1}, {24, 0}, {25, 1}, {50, 2}};
    for (const auto [gold, units] : cases) EXPECT_EQ(port.GetResourceAbleToBuyBasedOnGold(Wood, gold), units) << gold;
    EXPECT_EQ(port.GetResourceAbleToBuyBasedOnGold(Wheat, 22), 0) << "exactly the price is not enough";
}

TEST_F(Trade, AMarketTakesOnlyWhatItHasRoomFor) {
    Market(Wood)._stock = 95;
    // 95 + 6 would pass 100, so nothing is taken at all; 5 fills the market exactly.
    EXPECT_FALSE(port.LoadResourceToShip(Wood, 6));
    EXPECT_TRUE(port.LoadResourceToShip(Wood, 5));
    EXPECT_EQ(Market(Wood)._stock, 100);
    EXPECT_FALSE(port.LoadResourceToShip(None, 0));
}

TEST_F(Trade, AveragePriceFollowsPurchases) {
    ShipModule& ship = ShipModule::Current();
    ship.SetCurrentPort(&asset);
    ship.Cargo().LoadData({}, {.nrContainere = 1, .containerCapacity = 50});
    AveragePriceForUser averages{{{Wood}}};
    // The stock falls before the average is updated, so the new units count at the price after the
    // purchase. For the last three that is the price at 35 in stock: 115 percent of 22 is 25.3,
    // cut to 25.
    const auto buy = [&](int units) {
        port.UnloadResourceFromTown(Wood, units);
        ship.Cargo().LoadResources(Wood, units);
        averages.UpdateAveragePrice(Wood, units);
        return averages.GetValueForSelectedType(Wood);
    };
    EXPECT_EQ(buy(1), 24);
    EXPECT_EQ(buy(1), 24);
    averages._avgList[0]._value = 20;
    EXPECT_EQ(buy(3), 23) << "25 + 25 + 25 and 40 for the old two, over five";
    // This code stands in place of a number of units and clears the average.
    averages.UpdateAveragePrice(Wood, AveragePriceForUser::kSetAvgPriceToZeroCode);
    EXPECT_EQ(averages.GetValueForSelectedType(Wood), 0);
}

TEST_F(Trade, ProductionWaitsUntilItFits) {
    WoodRules()._productionOfCurrentResource = 5;
    WoodRules()._daysBeforeProduction = 3;
    const struct {
        // Production of 5 needs the result to stay under 100, so 95 waits just as 96 does and the
        // counter runs below zero. At 94 the goods arrive and the counter returns to 3.
        int stock, after, daysLeft;
    } days[] = {{96, 96, -1}, {95, 95, -2}, {94, 99, 3}, {50, 50, 2}};
    for (const auto [stock, after, daysLeft] : days) {
        Market(Wood)._stock = stock;
        PortEconomy::AddDailyAmmountOfResourcesToPorts(port);
        EXPECT_EQ(Market(Wood)._stock, after);
        EXPECT_EQ(Market(Wood)._daysLeftUntillProduction, daysLeft);
    }
}

TEST_F(Trade, AVoyageAdvancesPortsByItsDaysAndOneMore) {
    WoodRules()._aiBuy = {30, 100, 5};
    WoodRules()._aiSell = {40, 100, 8};
    Market(Wood)._stock = 30;
    port._save._portNewCommercialQuestCooldown = 5;
    port.Population() = {{50}, 100, 7};
    SO_WorldMapPortsBalance table;
    table._portsListData = {&asset};

    PortEconomy::AdvanceAfterVoyage(table, 3);
    // A voyage of 3 days makes 4 steps, each with at most one action, buying being tried first. At
    // 30 the town is not above its buying threshold and sells 8, at 38 and 33 it buys 5, and at 28
    // it sells 8 again, ending at 36.
    EXPECT_EQ(Market(Wood)._stock, 30 + 8 - 5 - 5 + 8);
    EXPECT_EQ(port._save._portNewCommercialQuestCooldown, 1);
    // Four steps of 7 bring 50 to 78. The next voyage would reach 106 and stops at 100, as the
    // cooldown stops at 0.
    EXPECT_EQ(port.Population()._currentPopulation, 78);

    PortEconomy::AdvanceAfterVoyage(table, 3);
    EXPECT_EQ(port._save._portNewCommercialQuestCooldown, 0);
    EXPECT_EQ(port.Population()._currentPopulation, 100);
}

TEST(Population, GrowsByItsBirthRateUpToItsMaximum) {
    const struct {
        // A population above the maximum is brought down to it, and zero or negative days change
        // nothing.
        int from, days, to;
    } cases[] = {{95, 1, 100}, {120, 3, 100}, {50, 0, 50}, {50, -2, 50}, {99, 0, 99}, {86, 2, 100}};
    for (const auto [from, days, to] : cases) {
        TownPopulation population{{from}, 100, 7};
        population.IncreasePopulation(days);
        EXPECT_EQ(population._currentPopulation, to) << from << " after " << days;
    }
}

TEST_F(Trade, TheTownsOwnTradeKeepsEachStockInTheMarket) {
    const struct {
        // Buying 10 from a stock of 4 stops at 0, and selling 10 into 95 stops at the capacity.
        int stock;
        AiTradeAction buy, sell;
        int after;
    } cases[] = {{4, {3, 100, 10}, {0, 0, 0}, 0}, {95, {100, 0, 0}, {99, 100, 10}, port.MaxCapacity()}};
    for (const auto& [stock, buy, sell, after] : cases) {
        WoodRules()._aiBuy = buy;
        WoodRules()._aiSell = sell;
        Market(Wood)._stock = stock;
        PortEconomy::ExecuteAISellOrBuyActions(port);
        EXPECT_EQ(Market(Wood)._stock, after) << stock;
    }
}

TEST_F(Trade, TheRarestGoodPastItsThresholdRaisesTheAlert) {
    using enum ResourceRarity;
    using ResourceAlertType::Scarce, ResourceAlertType::Surplus;
    // Rarity decides first: 2 gems beat a single rope. Between equals the one further past its
    // threshold wins, so cloth 8 over beats iron 7 under, but iron 9 under beats cloth. Standing
    // exactly on the threshold counts, as cloth at 90 shows. With nothing past a threshold the
    // type is None and the alert reads Scarce.
    const struct {
        std::vector<ResourceTownSaveData> market;
        ResourceType type;
        ResourceAlertType alert;
    } cases[] = {
        {{{Common, Wood, 40}}, ResourceType::None, Scarce},
        {{{Common, Wood, 5}, {Exotic, Gems, 2}, {Common, Rope, 1}}, Gems, Scarce},
        {{{Rare, Iron, 3}, {Rare, Cloth, 98}}, Cloth, Surplus},
        {{{Rare, Iron, 1}, {Rare, Cloth, 98}}, Iron, Scarce},
        {{{Common, Wood, 0}, {Rare, Cloth, 90}}, Cloth, Surplus},
    };
    for (const auto& [market, type, alert] : cases) {
        port._save._townResources = market;
        EXPECT_EQ(port.GetTheResourceWithTheHighestDegreeOfAlert().type, type);
        EXPECT_EQ(port.GetTheResourceWithTheHighestDegreeOfAlert().alert, alert);
    }
}

}  // namespace
}  // namespace Velmora
