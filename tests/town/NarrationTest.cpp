/*
 * Plays the narration told before and after each story mission. Tell chooses the part and loads
 * the narration scene, and PressOn leaves it for the level or the town. Loading an ending
 * completes the mission, so the story's current mission moves on from one round to the next.
 */
#include <gtest/gtest.h>

#include "beatemup/level/rules/QuestManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

struct Narration : StartedGame {
    Narration() { Create(0); }

    // Quest and part must be set before the scene loads, since it tells what they name. The
    // mission is fetched first as well: after an ending the current one is already the next, or
    // none.
    StoryMission& Tell(StoryMissionPart part) {
        StoryMission& mission = *Story().GetCurrentStoryMission();
        ShipModule::Current()._questManager->CurrentQuest = mission._questData;
        mission._storyMissionPart = part;
        Global<Stage>().Load("StoryLoading");
        Frames(2);
        return mission;
    }

    /// Gives the index of the scene that follows.
    int PressOn() {
        Get<Button>("Onward").onClick.Raise();
        Frames(2);
        // The scenes that follow have numbers for names; any other name would make stoi throw.
        return std::stoi(Global<Stage>().ActiveSceneName());
    }

    static StoryManager& Story() { return ShipModule::Current()._storyManager; }
    static bool IsSpeaking() {
        return AudioManager::Instance().IsAudioSourcePlaying(AudioManager::AudioSourceType::Story);
    }
};

TEST(Narration, CanSoonBeSkippedAndOtherwiseWaitsForThePlayer) {
    Narration game;
    game.Tell(StoryMissionPart::Beginning);
    game.Run(1);
    EXPECT_FALSE(game.Find("Onward").IsActive());
    game.Run(2.5f);
    // After 3.5 seconds in all the button is there, though the voice is still speaking, so it
    // offers to skip. Much later the scene is still waiting for a press.
    EXPECT_TRUE(game.Find("Onward").IsActive());
    EXPECT_EQ(game.Get<Label>("Onward/Caption").Text(), "Skip");
    game.Run(30);
    EXPECT_EQ(game.Get<Label>("Onward/Caption").Text(), "Continue");
    // A beginning alone records no chapter as done.
    EXPECT_TRUE(game.Story().GetSaveData().empty());
}

TEST(Narration, LeadsThroughEveryChapterToTheFinalPicture) {
    Narration game;
    // The loop ends only because each ending completes its mission; without that it would run
    // forever.
    while (game.Story().AreMissionLeft()) {
        for (const StoryMissionPart part : {StoryMissionPart::Beginning, StoryMissionPart::End}) {
            const StoryMission& mission = game.Tell(part);
            SCOPED_TRACE(mission._missionName + " " + EnumName(part));
            const bool isEnd = part == StoryMissionPart::End;
            // The chapter counts as unlocked as soon as its ending has loaded, before any text is
            // read.
            EXPECT_EQ(game.Story().IsChapterUnlocked(mission._thisChapter), isEnd);
            // During a beginning its own mission is still left, so the picture can appear only at
            // the last ending.
            EXPECT_EQ(game.Find("Homecoming").IsActive(), !game.Story().AreMissionLeft());
            game.Run(3.5f);
            EXPECT_EQ(game.Get<Label>("Words").Text(), isEnd ? mission._questEndText : mission._questBeginText);
            EXPECT_FALSE(game.Get<Label>("Words").Overflows());
            EXPECT_TRUE(game.IsSpeaking());

            EXPECT_EQ(game.PressOn(), (isEnd ? mission._townScene : mission._beatemupScene)->_levelBuildIndex);
            EXPECT_EQ(DataSceneManager::Instance()->_currentScene, isEnd ? Scenes::Town : Scenes::Beatemup);
            EXPECT_FALSE(game.IsSpeaking());
        }
    }
}

TEST(Narration, SavesAChapterBeforeItsEndingIsRead) {
    Narration game;
    game.Tell(StoryMissionPart::End);
    // Empties the progress in memory, so the chapter found after loading must come from the saved
    // game. The test doesn't save by itself.
    game.Story().LoadData({});
    ASSERT_TRUE(game.Load(0));
    EXPECT_TRUE(game.Story().IsChapterUnlocked(StoryProgression::Chapter1));
    EXPECT_TRUE(ShipModule::Current()._journal.CheckSubchapterUnlocked(StorySubchapter::Chapter1));
}

}  // namespace
}  // namespace Velmora
