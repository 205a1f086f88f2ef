/*
 * Checks how fog pieces are lifted from the world map and how winning a port's last level can lift
 * one. Most tests use a small map of four pieces wired up by hand, with the ship docked at the one
 * open port. The last test plays the game's own map to the end under several random seeds. Levels
 * go through MapUnlock before they are marked as completed, since a finished port no longer rolls.
 */
#include <gtest/gtest.h>

#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/core/RandomSource.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "support/TestGame.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/rules/SO_FogBalance.h"

namespace Velmora {
namespace {

/// Four pieces in the groups 0, 2, 1 and 1. The ship is in the first one's only port, whose board has two levels.
class FogRules : public testing::Test {
protected:
    FogRules() {
        using enum MapPartDifficulty;
        // Entries match the pieces by position, so the second one makes pieces[1] DifficultyTwo.
        fog._fogBalanceData->balance._fog = {{}, {"", false, DifficultyTwo}, {}, {}};
        fog.fogPieces = {&pieces[0], &pieces[1], &pieces[2], &pieces[3]};
        pieces[1]._group = 2;
        pieces[2]._group = pieces[3]._group = 1;
        pieces[0]._ports = {&home};
        fog.LoadDataFromBalance();

        home._availableQuests = {&first, &last};
        home._portMapData.QuestProgress()._questsProgress.resize(2);
        ShipModule::Current().SetCurrentPort(&home);
    }

    // Declared first so that the game exists before the references below are bound to its fog and
    // quests.
    TestGame game;
    SO_Fog& fog = SO_Fog::Instance();
    QuestManager& quests = *ShipModule::Current()._questManager;
    SO_FogPiece pieces[4];
    SO_Port home;
    QuestData first, last;
};

TEST_F(FogRules, EveryOpeningLiftsAPieceOfTheLowestGroup) {
    fog.EliminateASection();
    EXPECT_TRUE(fog._tutorialFinish);
    EXPECT_EQ(fog.CheckSectorsUnlocked(), 2);
    EXPECT_EQ(fog.CurrentFogDifficultyZone(), MapPartDifficulty::DifficultyOne);
    fog.EliminateASection();
    // Both pieces of group 1 are gone, which leaves the one in group 2 although it comes earlier
    // in the list.
    EXPECT_EQ(fog.GetCurrentUnlockablePieces(), std::vector{&pieces[1]});
    EXPECT_EQ(fog.CurrentFogDifficultyZone(), MapPartDifficulty::DifficultyTwo);
    fog.EliminateASection();
    EXPECT_EQ(fog.CurrentFogDifficultyZone(), MapPartDifficulty::DifficultyThree);
    EXPECT_FALSE(quests.UnlockMapPiece());

    fog.LoadDataFromBalance();
    EXPECT_EQ(fog.CheckSectorsUnlocked(), 1);
    EXPECT_FALSE(fog._tutorialFinish);
}

TEST_F(FogRules, TheChanceIsSharedAmongOpenPortsWithALastLevelToWin) {
    pieces[0]._ports = {&home, &home, &home};
    pieces[1]._ports = {&home};
    // The fourth listing of home lies under fog and does not count, so three ports share the 100
    // percent.
    EXPECT_EQ(fog.CalculateChanceForUnlockMapPiece(), 100.0f / 3);
    quests.AddCompletedQuest(&last);
    // Winning the last level finishes home, and with it every port listed; a piece must open even
    // so.
    EXPECT_TRUE(quests.UnlockMapPiece());
}

TEST_F(FogRules, OnlyThePortsLastLevelRollsAndOnlyUntilThePortIsDone) {
    EXPECT_FALSE(quests.MapUnlock(&first));
    quests.AddCompletedQuest(&first);
    EXPECT_TRUE(quests.WasQuestCompletedBefore(&first));
    EXPECT_FALSE(quests.WasQuestCompletedBefore(&last));

    // Home is the one open port here, so its share is the full 100 percent and the roll cannot
    // fail.
    EXPECT_TRUE(quests.MapUnlock(&last));
    EXPECT_EQ(fog.CheckSectorsUnlocked(), 2);
    quests.AddCompletedQuest(&last);
    EXPECT_FALSE(quests.MapUnlock(&last));
}

TEST(WholeMap, OpensByWinningEachReachableLevelOnce) {
    for (int seed = 0; seed < 5; ++seed) {
        TestGame game;
        Global<RandomSource>() = RandomSource(seed);
        ShipModule& ship = ShipModule::Current();
        QuestManager& quests = *ship._questManager;
        SO_Fog& fog = SO_Fog::Instance();
        fog.LoadDataFromBalance();

        // A win may open a port that the list has already passed, so the list is walked again. As
        // many rounds as pieces is enough even if each round lifts just one.
        for (size_t round = 0; round < fog.fogPieces.size(); ++round) {
            for (SO_Port* port : ship._worldMapPorts->_portsListData) {
                if (!fog.IsPortInUnlockedArea(port->_portMapData.ID())) continue;
                ship.SetCurrentPort(port);
                for (const QuestData* level : port->_availableQuests) {
                    if (quests.WasQuestCompletedBefore(level)) continue;
                    // Has to come before the level is marked as completed, or the port's last
                    // level would not roll.
                    quests.MapUnlock(level);
                    quests.AddCompletedQuest(level);
                }
            }
        }
        EXPECT_EQ(fog.CheckSectorsUnlocked(), std::ssize(fog.fogPieces)) << seed;
    }
}

}  // namespace
}  // namespace Velmora
