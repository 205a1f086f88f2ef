/*
 * Takes the game's progress into a ShipData record, alters it as JSON, and checks and loads it
 * again. SaveProgress fills a record from the ship, Validate throws on values that don't fit the
 * game's data, and LoadProgress writes the record back to the ship. Further tests cover the scene
 * a game opens with and the notices of the journal.
 */
#include <gtest/gtest.h>

#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/data/Codec.h"
#include "foundation/flow/DataSceneManager.h"
#include "ship/rules/ShipData.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

/// Items, quests, story and journal as a game well under way has them, with the keys in the file's order.
const char* const kUnderWay = R"({
  "_activeQuests": [{ "_questName": "Wood", "_currentPort": 5, "_currentPortName": "Luff", "_wantedResource": 1,
    "_wantedQuantity": 60, "_timeToComplete": 30, "_goldReward": 1440, "_bonusGold": 576, "_bonusTimeForComplete": 10,
    "_startDate": 2, "_endDate": 32 }],
  "_blueprintData": { "_hatIDs": [3], "_suitIDs": [2], "_swordIDs": [7], "_gunIDs": [4] },
  "_inventoryData": { "_equipment": { "_hatIDs": [1], "_suitIDs": [3], "_swordIDs": [5], "_gunIDs": [2] },
    "_aesthetics": { "_sailCrestIDs": [9], "_figurineIDs": [4], "_railingIDs": [2], "_colorsIDs": [7] } },
  "_equippedItems": { "_hatSlot": 1, "_suitSlot": 3, "_swordSlot": 5, "_gunSlot": 2, "_equippedComboCard": 1 },
  "_equippedShipAesthetics": { "_sailColor": 7, "_hullColor": 1, "_crestColor": 3, "_railingColor": 4, "_sailCrest": 9,
    "_figurine": 4, "_railing": 2 },
  "_completedStoryMissions": [0, 1],
  "_journalSaveData": { "_townSubchapter": [0, 2], "_shipSubchapter": [3, 1], "_travelSubchapter": [3],
    "_combatSubchapter": [4], "_storySubchapter": [0, 1], "_hasNotificationTown": false, "_hasNotificationShip": true,
    "_hasNotificationTravel": false, "_hasNotificationCombat": false, "_hasNotificationStory": true },
  "_guideQuestsSaveData": { "_tradeQuests": [], "_travelQuests": [], "_craftQuest": [], "_combatQuests": [],
    "_upgradeQuests": [{ "_questId": 6, "_currentProgress": 0, "_state": 0 }],
    "_emptyQuests": [{ "_questId": 8, "_currentProgress": 1, "_state": 1 }], "_compltedQuests": [4, 8] },
  "_unlockedCombos": [{ "_comboID": 1, "_level": 2 }]
})";

class ProgressRecords : public testing::Test, public Tracked {
protected:
    ProgressRecords() { game.Create(0); }

    // Makes a new record from the ship's present state at each call; no file is written.
    ShipData Saved() const {
        ShipData data;
        data.SaveProgress(ship);
        return data;
    }
    /// The game's record with some keys written over.
    ShipData With(const std::string& keys) const {
        // Starting from a valid record means that keys not mentioned keep good values, so a
        // refusal comes from the keys written over.
        ShipData data = Saved();
        ReadJson(Json::Parse(keys, "test"), data, {.dialect = Dialect::Save});
        return data;
    }

    StartedGame game;
    ShipModule& ship = ShipModule::Current();
};

TEST_F(ProgressRecords, ComeBackUnchangedAndLeaveNothingToTheNextGame) {
    // Taken before anything is loaded, as the measure for the second game at the end.
    const std::string fresh = ToJson(Saved()).Dump();
    const ShipData underWay = With(kUnderWay);
    underWay.Validate(ship);
    underWay.LoadProgress(ship);
    const Json saved = ToJson(Saved());
    // Only the keys in kUnderWay are compared. They are compared as text, so the order inside each
    // of them has to match as well. The Json is held by the loop's first part because the members
    // refer to it.
    for (const Json expected = Json::Parse(kUnderWay, "test"); const Json& member : expected.Members())
        EXPECT_EQ(saved[member.Key()].Dump(), member.Dump());

    game.Create(1);
    // Saved still reads through the same ship reference, so creating a game has to reset that ship
    // completely, or traces of the loaded progress would show up here.
    EXPECT_EQ(ToJson(Saved()).Dump(), fresh);
}

TEST_F(ProgressRecords, ThoseNoGameCouldHaveWrittenAreRefused) {
    // Each text spoils one thing: a number outside its range, an id that doesn't exist, or a
    // chapter listed twice. Quest 8 does exist, but as an empty quest, as kUnderWay has it, so it
    // is refused among the trade quests. An error thrown while the text is being read would count
    // as a refusal too.
    for (const char* damage : {
             R"({ "_equippedItems": { "_hatSlot": 10 } })",
             R"({ "_equippedItems": { "_swordSlot": -1 } })",
             R"({ "_equippedShipAesthetics": { "_hullColor": 11 } })",
             R"({ "_unlockedCombos": [{ "_comboID": 1, "_level": 0 }] })",
             R"({ "_unlockedCombos": [{ "_comboID": 2, "_level": 99 }] })",
             R"({ "_unlockedCombos": [{ "_comboID": 3, "_level": 1 }] })",
             R"({ "_activeQuests": [{ "_currentPort": 26 }] })",
             R"({ "_questsToAccept": [{ "_currentPort": 5, "_wantedQuantity": -4 }] })",
             R"({ "_completedStoryMissions": [0, 7] })",
             R"({ "_completedStoryMissions": [0, 0] })",
             R"({ "_journalSaveData": { "_travelSubchapter": [4] } })",
             R"({ "_guideQuestsSaveData": { "_emptyQuests": [{ "_questId": 999 }] } })",
             R"({ "_guideQuestsSaveData": { "_tradeQuests": [{ "_questId": 8 }] } })",
         })
        EXPECT_THROW(With(damage).Validate(ship), Error) << damage;
}

TEST_F(ProgressRecords, AGameOpensWithTheStoryUntilItsFirstChapterIsDone) {
    DataSceneManager& scenes = *DataSceneManager::Instance();
    StoryManager& story = ship._storyManager;
    EXPECT_EQ(scenes._currentScene, Scenes::Story);
    // Going to the fight during the story chooses its level and makes that level the current
    // quest.
    scenes.LoadScene(Scenes::Beatemup);
    EXPECT_EQ(scenes._beatemupScene, QuestIds::STORY_Intro);
    EXPECT_TRUE(story.IsQuestDataForStory(ship._questManager->CurrentQuest));

    story.CompleteMission(StoryProgression::Chapter1);
    // Completing a chapter again must not list it twice, since a record with a repeated chapter is
    // refused, as the test above shows.
    story.CompleteMission(StoryProgression::Chapter1);
    ShipModule::SaveData();
    ASSERT_TRUE(game.Load(0));
    // One finished chapter is enough for the game to open in the town from then on, with the
    // second chapter as the current mission.
    EXPECT_EQ(scenes._currentScene, Scenes::Town);
    EXPECT_EQ(story.GetCurrentStoryMission()->_thisChapter, StoryProgression::Chapter2);

    story.LoadData(EnumValues<StoryProgression>());
    // With every chapter done there is no current mission, so callers must expect null.
    EXPECT_EQ(story.GetCurrentStoryMission(), nullptr);
}

TEST_F(ProgressRecords, TheJournalAnnouncesAPageOnlyOnce) {
    // A journal of its own, apart from the ship's, so it starts without entries.
    Journal journal;
    int announced = 0;
    journal.onNewEntry.Add(this, [&] { ++announced; });
    // The notice is cleared before each round. In the second the page is already known, so adding
    // it brings no notice and no announcement.
    for (const bool isNew : {true, false}) {
        journal.RemoveNotification(Chapter::Travel);
        journal.AddNewSubchapter(TravelSubchapter::Storms);
        EXPECT_EQ(journal.HasNotification(Chapter::Travel), isNew);
    }
    EXPECT_EQ(announced, 1);
    // Storms is number 3 of the travel chapter, counting from 0.
    EXPECT_TRUE(journal.CheckSubchapterUnlocked(SubchapterOf(Chapter::Travel, 3)));
    EXPECT_FALSE(journal.CheckSubchapterUnlocked(TownSubchapter::TheDock));

    journal.UnlockAllChapters();
    // The one announcement from before plus 16 for pages that were still locked. Story pages
    // aren't among them, as the next check shows.
    EXPECT_EQ(announced, 17);
    EXPECT_FALSE(journal.CheckSubchapterUnlocked(StorySubchapter::Chapter1));
}

}  // namespace
}  // namespace Velmora
