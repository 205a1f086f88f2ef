/*
 * Runs small figures on the clips and graphs in kAnimations and checks events, transitions,
 * layers, root motion, target matching and reaching. The fixture's Open builds a figure on one
 * graph and gathers the names of its events into one string, so a single comparison covers their
 * order and their number. Time passes either in normal frames or in one stretched frame, which
 * must give the same events. The last test feeds faulty content to a game of its own and looks for
 * the message that names the fault.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Error.h"
#include "engine/data/Content.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

// Content for these tests, stored as animations/Test.json and so addressed as "Test/...". "Bow"
// pitches the head by 40° and lowers the hips to 0.5, which is where the head angles expected
// below come from. `each` writes an entry once per value of n, so "Swing${n}" becomes Swing1 and
// Swing2. "Derived" replaces only the clip of "Hurt" and keeps the rest of that state, its "ouch"
// event included.
constexpr const char* kAnimations = R"({
  "rig": "Humanoid",
  "poses": { "Crouch": { "Hips": [0, 0.7, 0], "RightFoot": [0.1, 0, 0.2], "LeftFoot": [-0.1, 0, -0.1] } },
  "clips": {
    "Still": { "loop": true, "keys": [{ "time": 0 }] },
    "Tick": { "loop": true, "length": 1, "keys": [{ "time": 0, "event": "a" }, { "time": 0.5, "event": "b" }] },
    "Bow": { "keys": [{ "time": 0, "Hips": [0, 0.5, 0], "Head": [40, 0, 0] }] },
    "Step": { "keys": [{ "time": 0, "pose": "Crouch" },
                       { "time": 0.5, "root": [0, 0, 0.3], "Hips": { "turn": [10, 40, 0] }, "RightFoot": [0.1, 0, 0.3] }] },
    "March": { "loop": true, "length": 0.3, "velocity": [0, 0, 2], "keys": [{ "time": 0 }] },
    "Point": { "keys": [{ "time": 0, "Chest": [10, 30, 0], "Head": { "facing": [0, 0, 1] },
                          "RightHand": { "at": [0.3, 1.2, 0.3], "blade": [0, 1, 0] } }] },
    "PointLeft": { "like": "Point", "mirror": true },
    "Open": { "tracks": { "Lid.position": [[0, [0, 0, 0]], [1, [0, 2, 0], "Linear"]], "Lid.active": [[0, true], [0.8, false]],
                          "Lid/Animator.speed": [[0, 1], [1, 5]] } }
  },
  "graphs": {
    "Main": {
      "parameters": { "Swing": "Bool", "Kind": "Int", "Hurt": "Trigger", "Lean": "Float" },
      "any": [{ "state": "Hurt", "if": "Hurt", "fade": 0, "restart": true }],
      "states": {
        "Idle": { "by": "Lean", "blend": [[0, "Still"], [1, "Bow"]],
                  "to": [{ "each": [{ "n": 1 }, { "n": 2 }], "state": "Swing${n}", "if": "Swing && Kind == ${n}", "fade": 0.2 }] },
        "Swing${n}": { "each": [{ "n": 1 }, { "n": 2 }], "clip": "Bow", "tags": ["Attack"], "to": [{ "state": "Idle" }],
                       "events": { "<": "enter", "hit": 0.5, "end": 1, ">": "exit" },
                       "behaviours": [{ "type": "AnimatorBoolDeactivate", "boolName": "Swing" }] },
        "Hurt": { "clip": "Still", "events": { "ouch": "enter" } },
        "Step": { "clip": "Step", "rootMotion": true },
        "March": { "clip": "March", "rootMotion": true }
      },
      "layers": { "Upper": { "mask": "UpperBody", "weight": 0, "states": { "Bow": { "clip": "Bow" } } } }
    },
    "Derived": { "extends": "Main", "start": "Hurt", "states": { "Hurt": { "clip": "Bow" } } },
    "Paced": { "parameters": { "Pace": "Float" }, "states": { "Tick": { "clip": "Tick", "speed": 0.5, "speedBy": "Pace" } } }
  }
})";

class Animation : public testing::Test {
protected:
    // The figure is turned by 90°, so its own forward (+z) is +x in the world and its own +x is
    // -z. Positions expected in the tests are in the world: a root motion of 0.3 along z shows up
    // as 0.3 along x.
    Animator& Open(const std::string& graph) {
        _game.Open(R"({ "name": "Figure", "rotation": 90, "Bones": { "rig": "Humanoid" }, "AnimationEventReceiver": {},
                         "Animator": { "graph": "Test/)" +
                   graph + R"(" } })");
        Animator& animator = _game.Get<Animator>("Figure");
        animator.onEvent.Add(&animator, [this](const std::string& name) { _events += name + " "; });
        return animator;
    }

    // Stretches a single frame of 1/60 s by raising the speed: for 2.2 s the speed is 132, and 132
    // / 60 = 2.2. The speed goes back to 1 afterwards, so the frames that follow run normally.
    void OneLongFrame(Animator& animator, float seconds) {
        animator._speed = seconds * 60;
        _game.Frames();
        animator._speed = 1;
    }

    float DistanceOf(std::string_view object, Vec3 point) {
        return glm::distance(_game.Find(object).Position(), point);
    }
    // The pitch is taken relative to the parent bone, so the figure's own turn does not enter into
    // it.
    float HeadPitch() { return ToEuler(_game.Find("Head").LocalRotation()).x; }

    TestGame _game{{{"animations/Test.json", kAnimations}}};
    // Grows through the whole test and is not cleared, so a later comparison also contains the
    // earlier events.
    std::string _events;
};

TEST_F(Animation, ALongFrameSendsEveryEventOfALoopOnceAndInOrder) {
    // The frame covers the times 0, 0.5, 1, 1.5 and 2 of a loop 1 s long, hence five events. The
    // next half second reaches 2.7 and adds only the one at 2.5.
    OneLongFrame(Open("Tick"), 2.2f);
    EXPECT_EQ(_events, "a b a b a ");
    _game.Run(0.5f);
    EXPECT_EQ(_events, "a b a b a b ");
}

TEST_F(Animation, SpeedAndDampingKeepToGameTimeWhateverTheFrameRate) {
    Animator& animator = Open("Paced");
    // The state's own 0.5 times a Pace of 4 is double speed, so 0.9 s plays 1.8 s of the clip. The
    // next "a" would come at 2.
    animator.SetFloat("Pace", 4);
    _game.Run(0.9f);
    EXPECT_EQ(_events, "a b a b ");

    // Half a second of damping, in one step or in thirty, goes the same share of the way.
    animator.SetFloat("Pace", 0);
    animator.DampFloat("Pace", 1, 0.5f, 0.5f);
    const float once = animator.GetFloat("Pace");
    animator.SetFloat("Pace", 0);
    for (int frame = 0; frame < 30; ++frame) animator.DampFloat("Pace", 1, 0.5f, 1 / 60.0f);
    // The share covered is 1 - exp(-step / damping), here 1 - exp(-1), about 0.63. Thirty small
    // steps multiply what is left by exp(-1/30) each time, which comes to the same.
    EXPECT_NEAR(once, 1 - std::exp(-1.0f), 1e-5f);
    EXPECT_NEAR(animator.GetFloat("Pace"), once, 1e-5f);
    // A damping time of 0 has to land exactly on the target rather than divide by zero.
    animator.DampFloat("Pace", 3, 0, 1 / 60.0f);
    EXPECT_EQ(animator.GetFloat("Pace"), 3);
}

TEST_F(Animation, AStateIsEnteredByItsConditionsAndLeftAtItsEnd) {
    Animator& animator = Open("Main");
    animator.SetBool("Swing", true);
    _game.Frames(2);
    // Kind is still 0, so neither "Kind == 1" nor "Kind == 2" holds and Swing alone starts
    // nothing.
    EXPECT_FALSE(animator.IsInTransition());

    animator.SetInt("Kind", 2);
    _game.Run(0.1f);
    EXPECT_TRUE(animator.CurrentState().Is("Idle") && animator.NextState().Is("Swing2"));
    // The tag belongs to Swing2, which is still fading in, so a state counts as playing from the
    // start of its fade.
    EXPECT_TRUE(animator.IsPlayingTag("Attack"));
    // Half of the 0.2 s fade gives half of the bow's 40°. The margin allows for a frame or two.
    EXPECT_NEAR(HeadPitch(), 20, 6);

    OneLongFrame(animator, 3);
    _game.Run(0.5f);
    // Swing2's behaviour clears the Swing bool. If it stayed set, Idle would go straight back to
    // Swing2 and the events would repeat.
    EXPECT_EQ(_events, "< hit end > ");
    EXPECT_FALSE(animator.GetBool("Swing"));
    EXPECT_TRUE(animator.CurrentState().Is("Idle"));
}

TEST_F(Animation, ATriggerInterruptsOnceAndSilencesTheStateItCutsOff) {
    Animator& animator = Open("Main");
    animator.Play("Swing1");
    // At 0.4 s the swing has not reached its "hit" at 0.5. Once cut off it may send only its exit,
    // and that before the new state's "ouch".
    _game.Run(0.4f);
    animator.SetTrigger("Hurt");
    _game.Run(1);
    EXPECT_EQ(_events, "< > ouch ");
}

TEST_F(Animation, ACallbackMaySwapTheGraphAndClearTheReceiver) {
    Animator& animator = Open("Tick");
    auto& receiver = _game.Get<AnimationEventReceiver>("Figure");
    receiver.Add("b", &receiver, [&] { _events += "first "; });
    receiver.Add("b", &receiver, [&] {
        // Both the graph and the list of callbacks change while the event "b" is still being sent.
        // The rest of that event must go through unharmed, and the new graph then enters its start
        // state, "Hurt".
        animator.SetGraph(&Resource<AnimationGraph>("Test/Derived"));
        receiver.Clear();
    });
    _game.Run(1);
    EXPECT_EQ(_events, "a first b ouch ");
    EXPECT_NEAR(HeadPitch(), 40, 0.1f);
}

TEST_F(Animation, ALayerMovesOnlyItsMaskAndABlendMovesAll) {
    Animator& animator = Open("Main");
    animator.SetLayerWeight("Upper", 1);
    // The base layer ignores its weight: the hips below still follow its blend.
    animator.SetLayerWeight("Base Layer", 0);
    animator.SetFloat("Lean", 0.25f);
    _game.Run(0.3f);
    // Upper's full bow wins over the quarter bow underneath, which would give 10°. The hips are
    // outside the mask, so they take only that quarter: 0.8 instead of Upper's 0.5.
    EXPECT_NEAR(HeadPitch(), 40, 0.1f);
    EXPECT_NEAR(animator.Bone("Hips").Position().y, 0.8f, 0.001f);
}

TEST_F(Animation, RootMotionCarriesTheObjectOverAPlantedFoot) {
    Animator& animator = Open("Main");
    animator.Play("Step");
    for (int frame = 0; frame < 40; ++frame) {
        _game.Frames();
        // The left foot has no key of its own at 0.5 s, so it must stay where it stood while the
        // root moves 0.3 over it.
        ASSERT_LT(DistanceOf("LeftFoot", {-0.1f, 0.11f, 0.1f}), 0.002f) << frame;
    }
    EXPECT_LT(DistanceOf("Figure", {0.3f, 0, 0}), 0.001f);

    animator.Play("March");
    OneLongFrame(animator, 1);
    // March covers 2 a second, so 1 s adds 2 to the 0.3 from the step. The clip lasts 0.3 s and
    // wraps several times within this one frame, and none of that distance may be lost.
    EXPECT_LT(DistanceOf("Figure", {2.3f, 0, 0}), 0.001f);
}

TEST_F(Animation, TargetMatchingArrivesWithinItsWindow) {
    Animator& animator = Open("Main");
    animator.Play("Swing1");
    // The window opens at 0.2 and closes at 0.6. At 0.15 s nothing has moved, at 0.4 s half of the
    // way is done, and at 0.65 s the figure is there and turned to +z.
    animator.MatchTarget({2, 0, 1}, kNoRotation, 0.2f, 0.6f);
    _game.Run(0.15f);
    EXPECT_EQ(DistanceOf("Figure", Vec3(0)), 0);
    _game.Run(0.25f);
    EXPECT_LT(DistanceOf("Figure", {1, 0, 0.5f}), 0.1f);
    _game.Run(0.25f);
    EXPECT_LT(DistanceOf("Figure", {2, 0, 1}), 0.001f);
    EXPECT_GT(animator.Owner().Forward().z, 0.999f);
}

TEST_F(Animation, HandsAndHeadGoWhereKeysAndGoalsPutThem) {
    Animator& animator = Open("PointLeft");
    _game.Frames();
    // Point puts the right hand at x 0.3. Mirrored, the left hand is at (-0.3, 1.2, 0.3) in the
    // figure's space, and the 90° turn makes that (0.3, 1.2, 0.3) in the world.
    EXPECT_LT(DistanceOf("LeftHand", {0.3f, 1.2f, 0.3f}), 0.002f);
    EXPECT_GT(animator.Bone("LeftHandSocket").Up().y, 0.999f);
    EXPECT_GT(animator.Bone("Head").Forward().x, 0.999f);

    animator.ReachFor(Hand::Left, {0.2f, 1.5f, 0.4f}, 1);
    animator.LookAt({100, 1.5f, 100}, 1);
    _game.Frames();
    EXPECT_LT(DistanceOf("LeftHand", {0.2f, 1.5f, 0.4f}), 0.002f);
    EXPECT_NEAR(ToEuler(animator.Bone("Head").Rotation()).y, 45, 1);
}

TEST_F(Animation, AClipPlayerMovesObjectsAndFields) {
    _game.Open(R"({ "name": "Chest", "ClipPlayer": { "clips": ["Test/Open"] },
                     "children": [{ "name": "Lid", "Animator": {} }] })");
    _game.Frames(30);
    // Half way through its linear track from 0 to 2, the lid is at 1.
    EXPECT_LT(DistanceOf("Lid", {0, 1, 0}), 0.01f);
    EXPECT_TRUE(_game.Find("Lid").IsActive());
    _game.Run(1);
    EXPECT_FALSE(_game.Find("Lid").IsActive());
    // The lid has been inactive since 0.8 s, yet the key at 1 s still reaches its Animator.
    EXPECT_EQ(_game.Get<Animator>("Lid")._speed, 5);
    EXPECT_FALSE(_game.Get<ClipPlayer>("Chest").IsPlaying());
}

TEST(AnimationContent, FaultsAreNamed) {
    // Pairs a faulty piece of content with a part of the message it must cause. In the case of
    // event "E", the state is left at 0.8 while the event waits for 0.9, so it could never be
    // sent.
    const std::pair<std::string, std::string> cases[] = {
        {R"("clips": { "X": { "keys": [{ "time": 0, "Tail": [0, 0, 0] }] } })", "'Tail': this is neither a bone"},
        {R"("clips": { "X": { "keys": [{ "time": 1 }, { "time": 1 }] } })", "must come later"},
        {R"("poses": { "P": { "add": "P" } }, "clips": { "X": { "keys": [{ "time": 0, "pose": "P" }] } })",
         "from itself"},
        {R"("clips": { "X": { "tracks": { "Lid.scale": [[0, 1]] } } })", "\"Lid.scale\", which"},
        {R"("graphs": { "X": { "states": { "A": { "clip": "Gone" } } } })", "no \"Gone\" among the clips"},
        {R"("graphs": { "X": { "states": { "A": { "to": [{ "state": "B" }] } } } })", "no state \"B\""},
        {R"("graphs": { "X": { "states": { "A": { "to": [{ "state": "A", "if": "!Go" }] } } } })",
         "no parameter \"Go\""},
        {R"("graphs": { "X": { "states": { "A": { "events": { "E": 0.9 }, "to": [{ "state": "A", "after": 0.8 }] } } } })",
         "before its event \"E\""},
        {R"("graphs": { "X": { "extends": "X" } })", "extends itself"}};
    for (const auto& [content, fault] : cases) {
        TestGame game({{"animations/Bad.json", R"({ "rig": "Humanoid", )" + content + "}"}});
        std::string errors;
        try {
            game.Open(R"({ "Bones": { "rig": "Humanoid" }, "Animator": { "graph": "Bad/X" } })");
        } catch (const Error& error) {
            errors = error.what();
        }
        // A fault may be thrown or only be recorded by the game, so both texts are searched.
        errors += game.TakeErrors();
        EXPECT_TRUE(errors.find(fault) != std::string::npos) << content << "\n" << errors;
    }
}

}  // namespace
}  // namespace Velmora
