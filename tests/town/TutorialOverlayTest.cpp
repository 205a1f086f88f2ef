/*
 * Drives the tutorial overlay through the channel asset it shares with the scene's buttons.
 * Screens are registered in the channel by id, and the overlay shows the one that matches the
 * ship's step and checkpoint. A report of the shown id moves the checkpoint or the step on; other
 * ids are ignored. Step, checkpoint and the finished flag live in the ship and are saved with it.
 * The channel outlives a single scene, so the tests clean it before and after.
 */
#include <gtest/gtest.h>

#include "engine/data/Asset.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "town/tutorial/TutorialActivator.h"
#include "town/tutorial/TutorialHighlighter.h"
#include "town/tutorial/TutorialRegister.h"

namespace Velmora {
namespace {

// targetCheckpoint counts only together with finishStep; otherwise a report moves to the next
// checkpoint.
std::shared_ptr<TutorialScreen> Screen(int id, bool finishStep = false, int targetCheckpoint = 1,
                                       bool noAction = false) {
    auto screen = std::make_shared<TutorialScreen>();
    screen->_id = id;
    screen->_message = "screen " + std::to_string(id);
    screen->_finishStep = finishStep;
    screen->_targetCheckpoint = targetCheckpoint;
    screen->_noAction = noAction;
    return screen;
}

class TutorialOverlay : public testing::Test {
protected:
    void SetUp() override {
        // The game has to be created first, because that would reset the ship's fields set below.
        _game.Create(0);
        Ship()._welcomeWindow = true;
        Ship()._finishedTutorial = false;
        Ship()._tutorialStep = 1;
        Ship()._currentTutorialCheckpoint = 1;
        Channel().Clean();
    }
    // Screens left behind would be found by the next test, since Load gives the same channel
    // again.
    void TearDown() override { Channel().Clean(); }

    // others is pasted straight after the overlay's object, so it must be empty or begin with a
    // comma. A lastStep of 0 sets no last step: a tour at step 10 goes on.
    void Open(int lastCheckpoint, const std::string& others = "", int lastStep = 0) {
        _game.Open(R"({ "name": "Overlay", "anchor": "screen",
          "TutorialHighlighter": { "parent": "Shown", "highlight": "Shown/Frame", "wrapper": "town/Hubs/Tutorial",
            "message": "Shown/Message", "nextCheckpoint": "Shown/Next", "blockTap": "Shown/Block", "arrow": "Shown/Arrow",
            "lastStep": )" +
                   std::to_string(lastStep) + R"(, "lastCheckpoint": )" + std::to_string(lastCheckpoint) + R"( },
          "children": [ { "name": "Shown", "anchor": "screen", "children": [
            { "name": "Frame", "size": 100 }, { "name": "Message", "text": "" }, { "name": "Next", "size": 80, "Button": {} },
            { "name": "Block" }, { "name": "Arrow" } ] } ] })" +
                   others);
        _game.Frames(2);
    }

    static ShipModule& Ship() { return ShipModule::Current(); }
    static TutorialOverlayWrapper& Channel() { return Assets::Load<TutorialOverlayWrapper>("town/Hubs/Tutorial"); }
    TutorialHighlighter& Overlay() { return _game.Get<TutorialHighlighter>("Overlay"); }
    // 0 stands for no screen shown.
    int ShownId() { return Overlay().CurrentTutorialScreen() ? Overlay().CurrentTutorialScreen()->_id : 0; }

    StartedGame _game;
};

TEST_F(TutorialOverlay, NumbersTheScreenByStepThenCheckpoint) {
    Open(0);
    const struct {
        // The id is the digits of the step followed by those of the checkpoint, so 9 and 12 give
        // 912. Step 1 with checkpoint 11 and step 11 with checkpoint 1 both give 111, so an id
        // can't be split back into its parts.
        int step, checkpoint, id;
    } cases[] = {{1, 1, 11}, {9, 12, 912}, {10, 13, 1013}, {1, 11, 111}, {11, 1, 111}};
    for (const auto [step, checkpoint, id] : cases) {
        Ship()._tutorialStep = step;
        Ship()._currentTutorialCheckpoint = checkpoint;
        EXPECT_EQ(Overlay().GetCurrentTutorialScreenId(), id) << step << " " << checkpoint;
    }
}

TEST_F(TutorialOverlay, HeedsOnlyTheShownScreenAndPicksUpLateRegistrations) {
    Open(0);
    // As long as no screen is registered for step 1, checkpoint 1, the overlay keeps its content
    // hidden.
    EXPECT_FALSE(_game.Find("Overlay").Child(0).IsActive());
    Channel().AddNewTutorialScreen(Screen(11));
    Channel().AddNewTutorialScreen(Screen(12));
    _game.Frames(3);
    EXPECT_EQ(ShownId(), 11);
    EXPECT_EQ(_game.Get<Label>("Shown/Message").Text(), "screen 11");
    EXPECT_TRUE(_game.Find("Shown/Arrow").IsActive());

    // A tap on the tavern reports 11 and 71: the second refers to screen 12 by then and is ignored.
    Channel()._onCheckpointCompleted.Raise(11);
    Channel()._onCheckpointCompleted.Raise(71);
    EXPECT_EQ(ShownId(), 12);
    EXPECT_EQ(Ship()._currentTutorialCheckpoint, 2);
    // Reporting a screen already passed changes nothing, so a second tap on its button does no
    // harm.
    Channel()._onCheckpointCompleted.Raise(11);
    EXPECT_EQ(Ship()._currentTutorialCheckpoint, 2);
}

TEST_F(TutorialOverlay, FinishesAStepAtItsTargetCheckpointAndSavesIt) {
    Open(0);
    // Finishing step 1 sets the checkpoint to the target, 3, rather than to the next one, 2. The
    // screen that follows is therefore 23.
    Channel().AddNewTutorialScreen(Screen(11, true, 3));
    Channel().AddNewTutorialScreen(Screen(23, false, 1, true));
    _game.Frames(3);
    Channel()._onCheckpointCompleted.Raise(11);
    EXPECT_EQ(Ship()._tutorialStep, 2);
    EXPECT_EQ(Ship()._currentTutorialCheckpoint, 3);
    EXPECT_EQ(ShownId(), 23);
    // An information screen is closed with the overlay's own button.
    EXPECT_TRUE(_game.Find("Shown/Next").IsActive() && _game.Find("Shown/Block").IsActive());
    // An information screen points at nothing, so the arrow is hidden and taps on the scene are
    // blocked.
    EXPECT_FALSE(_game.Find("Shown/Arrow").IsActive());
    _game.Get<Button>("Shown/Next").onClick.Raise();
    EXPECT_EQ(Ship()._currentTutorialCheckpoint, 4);
    ASSERT_TRUE(_game.Load(0));
    // The test doesn't save by itself; finishing the step did.
    EXPECT_EQ(Ship()._tutorialStep, 2);
}

TEST_F(TutorialOverlay, CountsWhileSwitchedOffAndEndsAtTheLastScreen) {
    Ship()._tutorialStep = 10;
    Ship()._currentTutorialCheckpoint = 12;
    // The ship stands one screen before the last, which is 1013.
    Open(1013);
    Channel().AddNewTutorialScreen(Screen(1012));
    Channel().AddNewTutorialScreen(Screen(1013));
    _game.Frames(3);
    Channel()._onStateChange.Raise(false);
    EXPECT_FALSE(_game.Find("Overlay").Child(0).IsActive());
    // The overlay is hidden but still listens, so the tour keeps pace with what the player does
    // meanwhile.
    Channel()._onCheckpointCompleted.Raise(1012);
    EXPECT_EQ(Ship()._currentTutorialCheckpoint, 13);
    _game.Frames(3);
    // Screen 1013 has been reached, but the tour doesn't end while the overlay is off. Switching
    // it on again lets it finish within a few frames.
    EXPECT_FALSE(Ship()._finishedTutorial);

    Channel()._onStateChange.Raise(true);
    _game.Frames(3);
    EXPECT_TRUE(Ship()._finishedTutorial);
    ASSERT_TRUE(_game.Load(0));
    EXPECT_TRUE(Ship()._finishedTutorial);
}

TEST_F(TutorialOverlay, AStepPushedPastTheLastEndsTheTourRatherThanLeavingTheBarLocked) {
    // Leaving the tavern finishes whatever step is running, so a captain who wanders in at the last step is past it.
    Ship()._tutorialStep = 10;
    // Here the last step is given too, so a step of 11 can be recognised as past the end even
    // though screen 1013 was never reached.
    Open(1013, "", 10);
    Channel().AddNewTutorialScreen(Screen(101));
    _game.Frames(3);
    EXPECT_EQ(ShownId(), 101);
    // This signal carries no id, so it finishes the running step without being compared with the
    // screen shown.
    Channel()._onStepCompleted.Raise();
    EXPECT_EQ(Ship()._tutorialStep, 11);
    _game.Frames(3);
    EXPECT_TRUE(Ship()._finishedTutorial);
    ASSERT_TRUE(_game.Load(0));
    EXPECT_TRUE(Ship()._finishedTutorial);
}

TEST_F(TutorialOverlay, ARegisteredButtonReportsItsScreenAndTakesAllScreensWithIt) {
    // Registered by the test rather than by the button, to show further down that the button's
    // removal takes foreign screens away too.
    Channel().AddNewTutorialScreen(Screen(91));
    Open(0, R"(, { "name": "Tavern", "size": 120, "Button": {},
      "TutorialRegister": { "tutorialOverlayWrapper": "town/Hubs/Tutorial", "id": 11, "message": "Tap the tavern.",
        "useDirectBtn": true, "finishStep": true, "targetStep": 2 } })");
    _game.Frames(3);
    ASSERT_NE(Channel().GetTutorialScreen(11), nullptr);
    // The register's targetStep ends up as the checkpoint to go on from, not as a step.
    EXPECT_EQ(Channel().GetTutorialScreen(11)->_targetCheckpoint, 2);
    EXPECT_EQ(ShownId(), 11);
    // With useDirectBtn the button's own click sends the report; nothing else has to raise it.
    _game.Get<Button>("Tavern").onClick.Raise();
    EXPECT_EQ(Ship()._tutorialStep, 2);
    EXPECT_EQ(Ship()._currentTutorialCheckpoint, 2);

    _game.Find("Tavern").Destroy();
    // The screens go when the button's object is gone, which takes a frame.
    _game.Frames(1);
    EXPECT_EQ(Channel().GetTutorialScreen(91), nullptr);
}

TEST(TutorialActivator, RunsItsActionsOnceAndOnlyWhileShown) {
    StartedGame game;
    game.Create(0);
    game.Open(R"({ "name": "Hint", "TutorialActivator": {} })");
    auto& activator = game.Get<TutorialActivator>("Hint");
    int fired = 0;
    activator._events.Add(&activator, [&] { ++fired; });
    game.Find("Hint").SetActive(false);
    // A call while the object is switched off is dropped and doesn't use up the single run, which
    // is still available afterwards.
    activator.TriggerAllEvents();
    EXPECT_EQ(fired, 0);
    game.Find("Hint").SetActive(true);
    activator.TriggerAllEvents();
    activator.TriggerAllEvents();
    EXPECT_EQ(fired, 1);
}

TEST_F(TutorialOverlay, IsLaidOverTheSceneOnceHoweverOftenItIsAskedFor) {
    _game.Open(R"({ "name": "Town" })");
    TutorialHighlighter::LoadOverlay();
    // Called again before any frame has run, when the overlay may still be waiting to load, and
    // below once more when it is there.
    TutorialHighlighter::LoadOverlay();
    _game.Frames(3);
    TutorialHighlighter::LoadOverlay();
    _game.Frames(3);
    ASSERT_TRUE(Global<Stage>().IsLoaded(TutorialHighlighter::kSceneName));
    Channel().AddNewTutorialScreen(Screen(11));
    _game.Frames(3);
    Channel()._onCheckpointCompleted.Raise(11);
    EXPECT_EQ(Ship()._currentTutorialCheckpoint, 2);
}

}  // namespace
}  // namespace Velmora
