/*
 * Feeds reports of trades, journeys, crafting, fights and upgrades to the guide and reads back
 * which quests are running. A quest counts the reports that match its data, moves to the completed
 * list at its target and starts the quests it unlocks. The quests come from a JSON text handed to
 * the game as a data file, so the ids and targets in the tests refer to that text.
 */
#include <gtest/gtest.h>

#include "ship/rules/ShipModule.h"
#include "support/TestGame.h"
#include "town/rules/GuideQuestData.h"

namespace Velmora {
namespace {

// Quests are named after the file and their key, hence "Test/Sail". A target not given is 1 from
// the defaults. Buy leads on to Sail, and Hat to Any.
const char* const kQuests = R"({
  "defaults": { "targetAmmount": 1 },
  "Buy": { "type": "TradeGuideQuestData", "id": 1, "actionType": "Buy", "resource": "Wood", "port": "Porto_Luff",
           "targetAmmount": 10, "gold": 70, "questToUnlock": ["Test/Sail"] },
  "Sail": { "type": "TravelGuideQuestData", "id": 2, "targetPort": "Albatross" },
  "Hat": { "type": "CraftGuideQuestData", "id": 3, "equipmentType": "Hat", "questToUnlock": ["Test/Any"] },
  "Any": { "type": "CraftGuideQuestData", "id": 4, "anyEquipment": true, "targetAmmount": 2 },
  "Win": { "type": "CombatGuideQuestData", "id": 5, "targetQuestName": "Rats" },
  "Hull": { "type": "UpgradeGuideQuestData", "id": 6, "shipComponentType": "Hull" },
  "Plain": { "type": "BaseGuideQuestData", "id": 8 }
})";

class GuideRules : public testing::Test {
protected:
    GuideRules() {
        // The list is emptied first so that ids are looked up among the test's quests alone.
        guide._baseGuideQuestDatas.clear();
        for (const std::string& name : Assets::Names())
            if (name.starts_with("Test/"))
                guide._baseGuideQuestDatas.push_back(&Assets::Load<BaseGuideQuestData>(name));
    }

    /// The running quests as "id:progress".
    std::string Active() const {
        // Each entry ends in a space, which the expected texts must have too.
        std::string text;
        for (const auto& quest : guide.GetAllQuestActive())
            text += fmt::format("{}:{} ", quest->_questId, quest->_currentProgress);
        return text;
    }

    TestGame game{{{"data/Test.json", kQuests}}};
    ShipModule& ship = ShipModule::Current();
    GuideQuestManager& guide = ship._guideQuestManager;
};

TEST_F(GuideRules, TradeCountsBothWaysThenPaysOnce) {
    using enum TradeActionType;
    using enum PortNames;
    guide.StartOnce(1);
    // Progress rises with purchases and falls with sales, but not below 0: 0, then 6, then 6 - 4 =
    // 2. The purchase in Albatross is at the wrong port. The last 20 would make 22 but stop at the
    // target of 10, which completes quest 1 and starts quest 2.
    const struct {
        TradeActionType action;
        int quantity;
        PortNames port;
        const char* active;
    } steps[] = {{Sell, 5, Porto_Luff, "1:0 "},
                 {Buy, 6, Porto_Luff, "1:6 "},
                 {Sell, 4, Porto_Luff, "1:2 "},
                 {Buy, 20, Albatross, "1:2 "},
                 {Buy, 20, Porto_Luff, "2:0 "}};
    for (const auto [action, quantity, port, active] : steps) {
        guide.ProcessTradeQuest(action, quantity, ResourceType::Wood, port);
        EXPECT_EQ(Active(), active);
    }

    const auto done = guide.GetAllQuestCompleted().at(0);
    EXPECT_EQ(done->_currentProgress, 10);
    guide.RemoveQuest(*done);
    // The second removal pays nothing more, so the gold stays at 70.
    guide.RemoveQuest(*done);
    EXPECT_EQ(ship.Gold.Value(), 70);
    guide.AddNewActiveQuest(guide.GetQuestDataById(1));
    EXPECT_EQ(Active(), "2:0 ");
}

TEST_F(GuideRules, EachKindHeedsOnlyItsOwnReport) {
    for (const int id : {2, 3, 5, 6, 8}) guide.StartOnce(id);
    // Each wrong report is of the right kind but names another target. "rats" shows that case
    // matters, and 2 is a running quest, but not one of the empty kind.
    const auto report = [&](bool right) {
        guide.ProcessTravelQuest(right ? PortNames::Albatross : PortNames::Lazyjacks);
        guide.ProcessCraftQuest(right ? EquipmentType::Hat : EquipmentType::Gun, 1);
        guide.ProcessCombatQuest(right ? "Rats" : "rats", 1);
        guide.ProcessUpgradeQuest(right ? ShipComponentType::Hull : ShipComponentType::Hold);
        guide.ProcessEmptyQuest(1, right ? 8 : 2);
    };
    report(false);
    EXPECT_EQ(Active(), "2:0 3:0 5:0 6:0 8:0 ");
    report(true);
    // The hat that completed quest 3 doesn't count for quest 4, which it unlocked and which starts
    // at 0.
    EXPECT_EQ(Active(), "4:0 ");
    report(false);
    // A gun now counts, since quest 4 takes any equipment; it needs two, so it goes on running.
    EXPECT_EQ(Active(), "4:1 ");
}

TEST_F(GuideRules, AFullPurseStartsTheUpgradeQuestOnce) {
    // Quest 6 starts when the purse reaches 5000. One coin more neither starts it again nor resets
    // it.
    ship.GainGold(4999, false);
    EXPECT_EQ(Active(), "");
    ship.GainGold(1, false);
    ship.GainGold(1, false);
    EXPECT_EQ(Active(), "6:0 ");
}

TEST_F(GuideRules, NothingStartsThatWasSkippedOrWhileTheGuideIsOff) {
    guide.SkipIfNotStarted(8);
    // Skipping marks the quest as dealt with, so a later start does nothing.
    guide.StartOnce(8);
    guide._useGuideMissions = false;
    guide.StartOnce(1);
    EXPECT_EQ(Active(), "");
}

}  // namespace
}  // namespace Velmora
