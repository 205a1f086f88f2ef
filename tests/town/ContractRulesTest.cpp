/*
 * Checks the delivery contracts that ports offer, from the offer to the payment. Visit docks the
 * ship and asks the manager for an offer, which waits in _questToAccept until an answer; accepted
 * contracts sit in _activeQuests until they are delivered or expire. Declining, delivering and
 * expiring each put the port to rest for some weeks. The tests write stock, day and lists
 * directly, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

using enum PortNames;

class ContractRules : public testing::Test {
protected:
    ContractRules() {
        game.Create(0);
        // A fifth is added to the stock when a port names its amount: 50 in stock gives 60 wanted.
        contracts._data->_procentualAdded = 20;
        contracts._unlockedResourceZones = {{1, {ResourceType::Wood}}, {2, {ResourceType::Gems}}};
    }

    bool Visit(PortNames port) {
        ship.SetCurrentPort(ship._worldMapPorts->GetPortById(port));
        return contracts.AttemptToGenerateQuest(ship);
    }
    bool IsResting(PortNames port) const {
        // The check is for a range, both ends included, so it holds whichever length of rest was
        // set.
        const int days = ship._worldMapPorts->GetPortById(port)->_portMapData._save._portNewCommercialQuestCooldown;
        return days >= 14 && days <= 34;
    }
    /// Ten wood for that gold, from day 0 to day 30.
    static ComercialQuestData Contract(PortNames port, int gold = 1440) {
        // The bonus isn't passed in. For 1440 gold over 30 days it comes to 576 gold, 40 percent,
        // for delivery by day 10, a third of the time.
        return {"", port, "", ResourceType::Wood, 10, 30, gold, 0};
    }

    // Must stay first: members are built in the order declared, and the two references below are
    // bound before the constructor body creates the game.
    StartedGame game;
    ShipModule& ship = ShipModule::Current();
    ComercialQuestManager& contracts = ship.comercialQuestManager;
};

TEST_F(ContractRules, AnOfferFollowsThePortsStockAndPrice) {
    PortMapData& port = ship._worldMapPorts->GetPortById(Porto_Luff)->_portMapData;
    port._name = "Luff";
    port._balance._npcCommercialQuestName = "Tom";
    port._save._townResources.front()._stock = 50;
    // The price is cut to a whole number before it is multiplied. A price of 12.9 would give 2 *
    // 12 * 60 = 1440, not 1548.
    const int gold = 2 * Truncate(port.GetLocalPriceForSpecificResource(ResourceType::Wood)) * 60;
    ship.days = 7;

    ASSERT_TRUE(Visit(Porto_Luff));
    // The whole record is compared as text, so the order of the keys counts as well as the values.
    // The end date is day 7 plus 30 days.
    EXPECT_EQ(
        ToJson(*contracts.OfferOf(Porto_Luff)).Dump(),
        fmt::format(R"({{"_questName":"Tom in Luff wants you to deliver <color=#044B02>60 Wood</color> to him, in the )"
                    R"(next 30 days.","_currentPort":5,"_currentPortName":"Luff","_wantedResource":1,)"
                    R"("_wantedQuantity":60,"_timeToComplete":30,"_goldReward":{},"_bonusGold":{},)"
                    R"("_bonusTimeForComplete":10,"_startDate":7,"_endDate":37}})",
                    gold, gold * 40 / 100));
}

TEST_F(ContractRules, AllowsHalfTheAmountInDaysAndAThirdOfThoseForTheBonus) {
    // A stock of 21 shows that each step rounds down: 25.2 becomes 25 units, half of that 12 days,
    // and a third of those 4 bonus days.
    const struct {
        int stock, units, days, bonusDays;
    } cases[] = {{21, 25, 12, 4}, {50, 60, 30, 10}, {20, 24, 12, 4}};
    PortMapData& port = ship._worldMapPorts->GetPortById(Porto_Luff)->_portMapData;
    for (const auto [stock, units, days, bonusDays] : cases) {
        port._save._townResources.front()._stock = stock;
        // The offer of the previous case would make the port refuse a new one.
        contracts._questToAccept.clear();
        ASSERT_TRUE(Visit(Porto_Luff));
        const ComercialQuestData& offer = *contracts.OfferOf(Porto_Luff);
        EXPECT_EQ(offer._wantedQuantity, units) << stock;
        EXPECT_EQ(offer._timeToComplete, days) << stock;
        EXPECT_EQ(offer._bonusTimeForComplete, bonusDays) << stock;
        EXPECT_EQ(offer._endDate, offer._startDate + days) << stock;
    }
}

TEST_F(ContractRules, APortThatIsShortAsksForARandomAmount) {
    using enum ResourceRarity;
    // The cases come in pairs on either side of a limit: 20 for common, 15 for rare and 10 for
    // exotic goods. At the limit the amount is fixed at the stock plus a fifth, so least and most
    // are equal; one unit below, it is drawn from a range.
    const struct {
        ResourceRarity rarity;
        int stock, least, most;
    } cases[] = {{Common, 19, 25, 44}, {Common, 20, 24, 24}, {Rare, 14, 20, 34},
                 {Rare, 15, 18, 18},   {Exotic, 9, 15, 24},  {Exotic, 10, 12, 12}};
    for (const auto [rarity, stock, least, most] : cases) {
        std::set<int> drawn;
        // With even draws from the widest range, 20 values, the chance that 500 draws miss a given
        // end is below one in a billion. The set is sorted, so its first and last elements are the
        // extremes.
        for (int i = 0; i < 500; ++i) drawn.insert(contracts._data->HandleCommercialQuestWantedQuantity(stock, rarity));
        EXPECT_EQ(std::pair(*drawn.begin(), *drawn.rbegin()), std::pair(least, most)) << stock;
    }
}

TEST_F(ContractRules, APortOffersOneAtATimeAndAnAnswerDropsAllOffers) {
    EXPECT_FALSE(Visit(Central_Meridian));
    EXPECT_TRUE(Visit(Porto_Luff));
    EXPECT_FALSE(Visit(Porto_Luff));
    EXPECT_TRUE(Visit(Wide_Berth));
    contracts.AcceptQuest(*contracts.OfferOf(Wide_Berth));
    EXPECT_FALSE(contracts.CheckIfTownHasQuest(Porto_Luff));
    EXPECT_TRUE(contracts.CheckIfTownHastAcceptedQuest(Wide_Berth));
    // An accepted contract blocks further offers from its port just as a waiting offer does.
    EXPECT_FALSE(Visit(Wide_Berth));

    // Losing its offer to another port's acceptance doesn't put a port to rest, so it can offer
    // again at once.
    EXPECT_TRUE(Visit(Porto_Luff));
    // No contract is named here: the rest falls on the port the ship is docked at, the one visited
    // last.
    contracts.DeclineQuest(ship);
    EXPECT_TRUE(IsResting(Porto_Luff));
    EXPECT_FALSE(Visit(Porto_Luff));

    contracts._unlockedResourceZones.erase(contracts._unlockedResourceZones.begin());
    // Albatross hasn't been visited in this test, so neither a waiting offer nor a rest explains
    // the refusal.
    EXPECT_FALSE(Visit(Albatross));
}

TEST_F(ContractRules, DeliveryPaysTheBonusInTimeAndNeverMoreThanTheCap) {
    // Nine of ten units deliver nothing. Day 10 is the last with the bonus, 1440 + 576 = 2016, and
    // day 11 pays the plain 1440. 20000 with its bonus would be 28000 and is held at 25000.
    const struct {
        int held, day, gold, paid;
    } cases[] = {{9, 0, 1440, 0}, {10, 10, 1440, 2016}, {10, 11, 1440, 1440}, {10, 0, 20000, 25000}};
    Visit(Porto_Luff);
    for (const auto [held, day, gold, paid] : cases) {
        contracts._activeQuests = {Contract(Porto_Luff, gold)};
        // Only the difference is loaded: the failed first case leaves 9 units, so the second adds
        // 1, while after a delivery the hold is empty and takes 10.
        ship.Cargo().LoadResources(ResourceType::Wood, held - ship.Cargo().AvaibleResourcesOfType(ResourceType::Wood));
        ship.Gold.Variable->SetValue(0);
        ship.days = day;

        EXPECT_EQ(contracts.AttemptToComplete(contracts._activeQuests[0], ship), paid > 0);
        EXPECT_EQ(ship.Gold.Value(), paid);
        EXPECT_EQ(ship.Cargo().AvaibleResourcesOfType(ResourceType::Wood), paid > 0 ? 0 : held);
        EXPECT_EQ(contracts._activeQuests.empty(), paid > 0);
        // The unpaid case has to come first, because nothing in this loop clears a rest once it is
        // set.
        EXPECT_EQ(IsResting(Porto_Luff), paid > 0);
    }
}

TEST_F(ContractRules, AcceptedOnesExpireAfterTheirLastDayAndOffersNever) {
    contracts._activeQuests = {Contract(Porto_Luff), Contract(Wide_Berth)};
    contracts._questToAccept = {Contract(Albatross)};
    // Day 30 is the end date and still in time.
    EXPECT_FALSE(contracts.UpdateQuestTimers(30));
    // Each call takes out at most one expired contract and tells whether it did, so two contracts
    // need two calls and the third finds none.
    for (const bool expires : {true, true, false}) EXPECT_EQ(contracts.UpdateQuestTimers(31), expires);
    EXPECT_TRUE(IsResting(Porto_Luff) && IsResting(Wide_Berth));
    EXPECT_TRUE(contracts.CheckIfTownHasQuest(Albatross, ResourceType::Wood));
}

}  // namespace
}  // namespace Velmora
