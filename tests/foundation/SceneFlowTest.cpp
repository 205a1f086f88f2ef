/*
 * Follows scene changes from the login through the story to the first level, and checks that the
 * loading screen shows its progress and then goes away.
 */
#include <gtest/gtest.h>

#include "engine/platform/Time.h"
#include "engine/ui/Label.h"
#include "foundation/flow/DataSceneManager.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

TEST(SceneFlow, ANewGameOpensWithItsStoryAndGoesOnToItsLevel) {
    StartedGame game;
    DataSceneManager& scenes = *DataSceneManager::Instance();
    EXPECT_EQ(scenes._currentScene, Scenes::Login);
    game.Create(0);
    EXPECT_EQ(scenes._currentScene, Scenes::Story);
    scenes.LoadScene(Scenes::Beatemup);
    EXPECT_EQ(scenes._beatemupScene, QuestIds::STORY_Intro);
    EXPECT_EQ(scenes._previousScene, Scenes::Story);
}

TEST(SceneFlow, TheLoadingScreenCoversTheLastRequestAndGoesEvenWhenPaused) {
    StartedGame game;
    ShipModule& ship = ShipModule::Current();
    ship.SetCurrentPort(ship._worldMapPorts->_portsListData.front());
    ship.currentPort->_townScene = TownID::TownColony1;
    // Stops game time, so the loading screen can finish only if it does not depend on scaled time.
    Time::SetScale(0);
    DataSceneManager::Instance()->LoadScene(Scenes::World);
    // Asked for before a frame has passed, so this request replaces the one for the world map.
    DataSceneManager::Instance()->LoadScene(Scenes::Town);

    const Object& screen = game.Find("LoadingScreen");
    const Label& progress = game.Get<Label>("LoadingScreen/Progress/Caption");
    game.Frames();
    EXPECT_TRUE(screen.IsActive());
    EXPECT_EQ(progress.Text(), "1%");
    game.Run(3);
    // The scene reached is the town chosen above, not the world map.
    EXPECT_EQ(Global<Stage>().ActiveSceneName(), "4");
    EXPECT_EQ(progress.Text(), "100%");
    EXPECT_FALSE(screen.IsActive());
}

}  // namespace
}  // namespace Velmora
