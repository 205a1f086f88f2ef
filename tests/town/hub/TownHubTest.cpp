/*
 * Checks how the town hub receives the player: the camera's opening flight, the way one building's
 * menu shuts out the others, and the journal pages that the ship unlocks. Tests go in through
 * Enter, which records where the player came from and then opens the scene. Clicks are raised as
 * events on the shared buildings asset, and their effects are read back from scene objects and the
 * ship's journal.
 */
#include <gtest/gtest.h>

#include "engine/data/Asset.h"
#include "foundation/flow/DataSceneManager.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"
#include "town/hub/CameraControllerElements.h"
#include "town/rules/BuildingClickActions.h"

namespace Velmora {
namespace {

class TownHub : public testing::Test {
protected:
    void SetUp() override {
        _game.Create(0);
        ShipModule::Current()._welcomeWindow = ShipModule::Current()._finishedTutorial = true;
    }

    // The previous scene and level must be set before the hub opens, because they decide whether
    // the camera flies in.
    void Enter(Scenes previous, QuestIds level = QuestIds::None) {
        DataSceneManager::Instance()->_previousScene = previous;
        DataSceneManager::Instance()->_beatemupScene = level;
        _game.Open(R"({ "template": "town/Hub", "with": { "market": [15, 1, 15], "tavern": [25, 1, 20] } })");
        // The captain's book opens every page as it starts; these tests watch what the hub itself opens.
        _game.Find("Journal").SetActive(false);
        _game.Frames(2);
    }

    static BuildingClickActions& Buildings() { return Assets::Load<BuildingClickActions>("town/Hubs/Buildings"); }
    float Distance(std::string_view a, std::string_view b) {
        return glm::distance(_game.Find(a).Position(), _game.Find(b).Position());
    }

    StartedGame _game;
};

TEST_F(TownHub, FliesInOnlyOnArrival) {
    const struct {
        Scenes previous;
        QuestIds level;
        bool flies;
    } cases[] = {{Scenes::Login, QuestIds::None, true},
                 {Scenes::World, QuestIds::TAVERN_Isles, true},
                 {Scenes::Story, QuestIds::STORY_Intro, true},
                 {Scenes::Beatemup, QuestIds::TAVERN_Isles, false}};
    // The World and Beatemup rows share a level, so the previous scene alone accounts for their
    // different results.
    for (const auto [previous, level, flies] : cases) {
        Enter(previous, level);
        // Two frames in, a flight still has the camera more than 10 units from its resting place,
        // and clicks are refused until it lands.
        EXPECT_EQ(Buildings().CanInteract(), !flies);
        EXPECT_EQ(Distance("MainCamera", "TownView") > 10, flies);
        _game.Run(3.5f);
        EXPECT_TRUE(Buildings().CanInteract() && _game.Find("BuildingGlow").IsActive());
        EXPECT_LT(Distance("MainCamera", "TownView"), 1);
    }
}

TEST_F(TownHub, HeedsOneBuildingUntilItsMenuHandsBack) {
    Enter(Scenes::Beatemup);
    Buildings().onMarketClick.Raise();
    // Raised in the same frame as the market's click, so the hub has to drop it rather than queue
    // it; the tavern's journal page stays locked as well.
    Buildings().onTavernClick.Raise();
    EXPECT_FALSE(_game.Find("MarketMenu").IsActive());
    _game.Run(2.5f);

    EXPECT_TRUE(_game.Find("MarketMenu").IsActive());
    EXPECT_FALSE(_game.Find("TavernMenu").IsActive());
    EXPECT_FALSE(_game.Find("BuildingGlow").IsActive() || _game.Find("ShipGlow").IsActive());
    EXPECT_FALSE(ShipModule::Current()._journal.CheckSubchapterUnlocked(TownSubchapter::TheTavern));
    EXPECT_LE(Distance("MovingAim", "MarketShot/Aim"), 0.1f);

    _game.Get<CameraControllerElements>("CameraRig").ReturnToTown(nullptr);
    _game.Run(2.5f);
    EXPECT_TRUE(_game.Find("ShipGlow").IsActive());
    EXPECT_LT(Distance("MainCamera", "TownView"), 0.1f);
}

TEST_F(TownHub, OpensTheShipsJournalPagesInOrder) {
    using enum ShipSubchapter;
    Enter(Scenes::Beatemup);
    Buildings().onShipClick.Raise();
    // No frame runs between the click and this check, so the pages must be unlocked within Raise
    // itself, and in this order.
    EXPECT_EQ(ShipModule::Current()._journal.GetSaveData()._shipSubchapter,
              (std::vector{ShipOverview, Upgrades, Equipment, Crafting, Aesthetics}));
}

}  // namespace
}  // namespace Velmora
