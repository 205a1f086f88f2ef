/*
 * Rolls chests and settles a win to check what is given, what is paid in gold and how often. The
 * fixture sets up a chest with one hat blueprint and one railing, and each test changes the
 * chances, the tiers or what is already owned before it rolls.
 */
#include <gtest/gtest.h>

#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/LevelWin.h"
#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "items/rules/Blueprint.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

class ChestRoll : public testing::Test {
protected:
    ChestRoll() {
        // Odd on purpose for the checks: halves are rounded down, so 101 pays 50 and 31 pays 15.
        hat._duplicateGold = 101;
        railing._duplicateGold = 31;
        blueprint._item = &hat;
        chest._chestItemsToUse = {true, true, false, {true, false, false}};
        // Rolls run from 0 to 99 and succeed up to and including the chance, so 99 is certain.
        chest._chanceEquipmentBlueprints = chest._chanceAestheticItems = 99;
        chest._itemBlueprints._commonBlueprints._hats = {&blueprint};
        chest._itemBlueprints._commonBlueprints._resultStat = {0, 99};
        chest._aestheticItems._railingTypeList = {&railing};
    }

    /// In how many of a hundred chests a blueprint turns up, new or not.
    float PercentWithBlueprint() {
        // With cosmetics off and the blueprint owned beforehand, duplicate gold appears exactly
        // when a blueprint was rolled.
        chest._chestItemsToUse._useAestheticsItems = false;
        ShipModule::Current()._inventory.AddBlueprint(&blueprint);
        int found = 0;
        for (int i = 0; i < 20'000; ++i) found += reward.GetChestReward()._goldDuplicateItems > 0;
        // Hits out of 20,000 divided by 200 give a percentage: 200 hits are 1.
        return static_cast<float>(found) / 200;
    }

    // Members are built in this order, so the game exists before the items, and `reward` before
    // the reference into it.
    TestGame game;
    HatItem hat;
    Blueprint_Hat blueprint;
    RailingItem railing;
    LevelReward reward;
    ChestReward& chest = reward._chestItems;
};

// The first chapter is won before the captain has reached any port, so there is no board to book it on.
TEST_F(ChestRoll, AWinBeforeAnyPortIsPaidAndBooksNothing) {
    ShipModule& ship = ShipModule::Current();
    ship.currentPort = nullptr;
    ship.Gold.Variable->SetValue(0);
    reward._levelGoldReward = 400;
    QuestData quest;
    quest._reward = &reward;
    QuestManager quests;
    quests.CurrentQuest = &quest;

    const LevelWin win = SettleWin(quests, 105);
    EXPECT_EQ(win.gold, ship.Gold.Value());
    // The level's 400 and the 105 passed in make 505; the chest may add more.
    EXPECT_GE(win.gold, 505);
    EXPECT_FALSE(win.openedMapPiece);
    EXPECT_FALSE(quests.WasQuestCompletedBefore(&quest));
}

TEST_F(ChestRoll, GivesEachThingOnceAndHalfItsGoldAfterThat) {
    const ChestRewardResult first = reward.GetChestReward();
    EXPECT_EQ(first._equipmentItemRewards, &hat);
    EXPECT_EQ(first._aestheticItemRewards, &railing);
    EXPECT_EQ(first._goldDuplicateItems, 0);

    blueprint.Forge(ShipModule::Current()._inventory);
    const ChestRewardResult second = reward.GetChestReward();
    EXPECT_EQ(second._equipmentItemRewards, nullptr);
    EXPECT_EQ(second._aestheticItemRewards, nullptr);
    // Each item is halved by itself: 50 + 15 = 65, whereas half of the sum of 132 would be 66.
    EXPECT_EQ(second._goldDuplicateItems, 50 + 15);
}

TEST_F(ChestRoll, AChanceOfNoneStillSucceedsOnceInAHundred) {
    chest._chanceEquipmentBlueprints = 0;
    // With a chance of 0 only a roll of 0 succeeds, which is one in a hundred.
    EXPECT_NEAR(PercentWithBlueprint(), 1, 0.4);
}

TEST_F(ChestRoll, RollsForAnUnusedOrEmptyTierGiveNothing) {
    ChestItemBlueprints& tiers = chest._itemBlueprints;
    // Copied while it still holds the hat, so the rare tier has something to give and fails only
    // because it is not in use.
    tiers._rareBlueprints = tiers._commonBlueprints;
    tiers._commonBlueprints._resultStat = {0, 59};
    tiers._rareBlueprints._resultStat = {60, 89};
    tiers._epicBlueprints._resultStat = {90, 99};
    chest._chestItemsToUse._equipmentItemsEditor._useEpicBlueprints = true;
    // Only rolls 0 to 59 pay. Rolls 60 to 89 hit the unused rare tier and 90 to 99 the epic one,
    // which is in use but empty; neither falls back to another tier.
    EXPECT_NEAR(PercentWithBlueprint(), 60, 2);
}

}  // namespace
}  // namespace Velmora
