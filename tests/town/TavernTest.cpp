/*
 * Opens the tavern's quest board with three known levels and a chosen number of them won. Slots
 * unlock in the order of the board, and choosing one decides the chest shown and the level that
 * Start begins. Two further tests check how the strength of enemies and captain is weighed and how
 * armour adds to health.
 */
#include <gtest/gtest.h>

#include "beatemup/combat/rules/BeatemupGlobalStats.h"
#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/flow/DataSceneManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "support/StartedGame.h"
#include "town/rules/Difficulty.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "town/tavern/QuestSlot.h"

namespace Velmora {
namespace {

/// The first town's tavern, with an easy, a medium and a hard level on its board.
struct Tavern : StartedGame {
    explicit Tavern(int questsCompleted) {
        Create(0);
        ShipModule& ship = ShipModule::Current();
        for (const char* name : {"Intro", "ShipGraveyard", "MisfitsIsland"})
            board.push_back(&Assets::Load<QuestData>(std::string("levels/Story/") + name));
        // The port's levels, its progress list and the wins must be in place before the town
        // loads, since the slots take their state from them.
        ship.currentPort->_availableQuests = board;
        // One progress entry for each level on the board, matched by index.
        ship.DockedPort().QuestProgress()._questsProgress.resize(board.size());
        for (int index = 0; index < questsCompleted; ++index) ship._questManager->AddCompletedQuest(board[index]);
        Global<Stage>().Load("towns/TownPirate1");
        Frames(2);
        Find("TavernMenu").SetActive(true);
        Frames(2);
        // The slots are collected only after the menu has been switched on and has run some
        // frames.
        slots = Find("Notices").GetAllInChildren<QuestSlot>();
    }

    /// A letter for each slot: chosen, won, open or locked.
    std::string Picture() const {
        std::string letters;
        for (QuestSlot* slot : slots) {
            const bool isWon = slot->Owner().Find("Won")->IsActive();
            // Chosen is tested first, so a level that is both won and chosen reads C, not w.
            letters += slot->_selfButton->IsOn() ? 'C' : isWon ? 'w' : slot->_selfButton->interactable ? 'o' : 'l';
        }
        return letters;
    }

    std::vector<QuestData*> board;
    std::vector<QuestSlot*> slots;
};

TEST(QuestBoard, OpensOneLevelAfterAnotherAndMarksTheLastWithTheMap) {
    // With no wins the first level is open and chosen and the rest are locked. After two the third
    // is chosen, and the map can be won there. After three it is still chosen, though won, and the
    // map is no longer on offer.
    const struct {
        int completed;
        const char* picture;
        bool showsMap;
    } cases[] = {{0, "Cll", false}, {2, "wwC", true}, {3, "wwC", false}};
    for (const auto [completed, picture, showsMap] : cases) {
        Tavern tavern(completed);
        EXPECT_EQ(tavern.Picture(), picture) << completed;
        EXPECT_EQ(tavern.Find("MapChance").IsActive(), showsMap) << completed;
        EXPECT_FALSE(tavern.Find("StoryTab").IsActive());
    }
}

TEST(QuestBoard, ShowsTheChosenLevelsOwnChestAndStartsIt) {
    Tavern tavern(2);
    const Image& chest = tavern.Get<Image>("QuestBoard/Chest/Icon");
    // With two wins the third level starts out chosen, so this is its chest, kept to compare with
    // the first level's.
    const Sprite* const hardChest = chest.GetSprite();
    // A level already won can be chosen again and played once more.
    tavern.slots[0]->_selfButton->SetOn(true);
    EXPECT_NE(chest.GetSprite(), hardChest);

    std::vector<int> checkpoints;
    auto& tutorial = Assets::Load<TutorialOverlayWrapper>("town/Hubs/Tutorial");
    tutorial._onCheckpointCompleted.Add(tavern.slots[0], [&](int number) { checkpoints.push_back(number); });
    tavern.Get<Button>("QuestBoard/Start").onClick.Raise();
    EXPECT_EQ(checkpoints, std::vector{14});
    // The quest started is that of the slot chosen last, not the one the board had chosen at
    // first.
    EXPECT_EQ(ShipModule::Current()._questManager->CurrentQuest, tavern.board[0]);
    EXPECT_EQ(DataSceneManager::Instance()->_beatemupScene, QuestIds::STORY_Intro);
}

TEST(Difficulty, WeighsDamageAndHealthAlike) {
    const FightingStrength captain{10, 30};
    // Equal strength gives one half, double damage and health 0.75, and half the damage at equal
    // health 0.375. These are exact in binary, so no tolerance is needed.
    EXPECT_EQ(EnemyShare({10, 30}, captain), 0.5f);
    EXPECT_EQ(EnemyShare({20, 60}, captain), 0.75f);
    EXPECT_EQ(EnemyShare({5, 30}, captain), 0.375f);
}

TEST(Difficulty, CountsArmourBelowItsMaximum) {
    StartedGame game;
    game.Create(0);
    const int armor = ShipModule::Current()._equipmentManager.GetTotalArmor();
    // Without armour the maximum below would be 0 and the test would prove nothing.
    ASSERT_GT(armor, 0);
    BeatemupGlobalStats& stats = BeatemupGlobalStats::Instance();
    stats._health = 100;
    // The armour is half of the maximum, so it brings half of the 80 percent. Those 40 percent are
    // added to the health of 100, giving 140; dividing by the remaining 0.6 would give about 167.
    stats._playerArmorReduction = {._maxDefense = 2 * armor, ._maxDamageReductionPercentage = 80};
    EXPECT_FLOAT_EQ(CaptainStrength().health, 140);
}

}  // namespace
}  // namespace Velmora
