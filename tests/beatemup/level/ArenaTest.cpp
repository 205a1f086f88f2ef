#include <gtest/gtest.h>

#include "beatemup/level/arena/EnemySpawnpoint.h"
#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/scene/Stage.h"
#include "ship/rules/ShipModule.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

// The test level's one arena holds four enemies, in a line of at most three.
TEST(Arena, AFightStartedBeforeItsEnemiesAreMadeMakesThemFirst) {
    TestGame game;
    ShipModule::Current()._questManager->CurrentQuest = &Assets::Load<QuestData>("levels/Gauntlet");
    Global<Stage>().Load("dev/Gauntlet");
    game.Frames(3);
    const std::vector<EnemySpawnpoint*> arenas = FindComponents<EnemySpawnpoint>();
    ASSERT_EQ(arenas.size(), 1u);
    EnemySpawnpoint& arena = *arenas[0];
    ASSERT_TRUE(arena._enemiesInScene.empty());

    arena.ActivateSpawnpoint();
    game.Frames(2);
    EXPECT_EQ(arena._enemiesInScene.size(), 3u);
    EXPECT_EQ(game.TakeErrors(), "");
}

}  // namespace
}  // namespace Velmora
