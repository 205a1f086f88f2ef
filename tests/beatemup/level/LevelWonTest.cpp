#include <gtest/gtest.h>

#include "beatemup/level/flow/vGameController_Velmora.h"
#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "beatemup/level/rules/SO_GameOverUI.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

/// The screen that the chest of the test level opens, whose quest gives a blueprint, a cosmetic and a card every time.
class LevelWon : public testing::Test {
protected:
    LevelWon() {
        game.Open(R"({ "template": "ui/Screen" })");
        ShipModule& ship = ShipModule::Current();
        ship.currentPort = nullptr;
        ship.Gold.Variable->SetValue(0);
        quests.CurrentQuest = &Assets::Load<QuestData>("levels/Gauntlet");
        *vGameController_Velmora::kAccumulatedGold = 40;
    }

    /// Opens the screen and tells what it shows.
    std::vector<std::string> Win() {
        Assets::Load<SO_GameOverUI>("levels/End/Screens").GameWin();
        game.Frames(2);
        std::vector<std::string> shown;
        for (const char* reward : {"Blueprint", "Card", "Cosmetic", "Map"})
            if (game.Find(std::string("Rewards/") + reward).IsActive()) shown.emplace_back(reward);
        return shown;
    }

    TestGame game;
    QuestManager& quests = *ShipModule::Current()._questManager;
};

TEST_F(LevelWon, ShowsWhatTheChestGaveAndPaysTheLevelsGold) {
    EXPECT_EQ(Win(), (std::vector<std::string>{"Blueprint", "Card", "Cosmetic"}));
    const int gold = ShipModule::Current().Gold.Value();
    EXPECT_GE(gold, 340);
    EXPECT_EQ(game.Get<Label>("Total/Value").Text(), std::to_string(gold));
    EXPECT_EQ(game.TakeErrors(), "");
}

// The chest's one blueprint and one crest are now owned: half their gold is paid instead, and only the card is shown.
TEST_F(LevelWon, PaysForWhatIsOwnedAlreadyInsteadOfShowingIt) {
    Win();
    game.Find("Won").Destroy();
    game.Frames(1);
    const int first = ShipModule::Current().Gold.Value();
    EXPECT_EQ(Win(), (std::vector<std::string>{"Card"}));
    EXPECT_GT(ShipModule::Current().Gold.Value() - first, 340);
}

}  // namespace
}  // namespace Velmora
