/*
 * Puts the player through small courses built from text and checks how being thrown, killed,
 * steered or set to fight leaves her. A test builds a fresh Course, acts on her by keys, touches
 * or direct calls, lets game time pass and then reads her position, health or state. The durations
 * are part of what is checked, since the same hit counts or not depending on when it lands.
 * Several tests end by asking whether she still answers the controls, which shows up a state that
 * was never left.
 */
#include <gtest/gtest.h>

#include "beatemup/level/player/HandGoals.h"
#include "engine/animation/Animator.h"
#include "engine/character/Health.h"
#include "engine/core/RandomSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/scene/Template.h"
#include "support/Course.h"

namespace Velmora {
namespace {

TEST(Player, IsThrownAwayFromTheBlowAndUnhurtUntilSheIsUp) {
    // `from` is the sign of the vector given to HardKnockback and `way` the sign of x she must fly
    // toward, so 1 sends her to -x. A zero vector gives no direction, yet it must still throw her,
    // to +x as -1 does.
    const struct {
        float from, way;
        const char* state;
    } cases[] = {{1, -1, "Back_fall"}, {-1, 1, "Front_fall"}, {0, 1, "Front_fall"}};
    for (const auto [from, way, state] : cases) {
        Course course(Course::Floor());
        v2_5DController_Velmora& player = course.Player();
        const float health = player._health->Current();
        player.HardKnockback(kRight * from);
        EXPECT_EQ(course.State(), state);
        // After 1 s she is still down, so the hit is ignored and her collider is low. One second
        // later the same hit takes 5 and the height is 1.8 again.
        course.Run(1);
        player.TakeDamage({5});
        EXPECT_EQ(player._health->Current(), health);
        EXPECT_GT(course.Feet().x * way, 1);
        EXPECT_LT(course.Get<Collider>("Player").height, 0.7f);

        course.Run(1);
        player.TakeDamage({5});
        EXPECT_EQ(player._health->Current(), health - 5);
        EXPECT_FLOAT_EQ(course.Get<Collider>("Player").height, 1.8f);
        EXPECT_TRUE(course.AnswersControls());
    }
}

TEST(Player, GetsUpEvenIfATrapCutsHerFallShort) {
    Course course(Course::Floor());
    course.Player().HardKnockback(kRight);
    course.Run(0.7f);
    // Another state replaces the fall half way, so getting up must not depend on the fall's
    // animation reaching its end.
    course.Player()._animator->Play("TakeDamage");
    course.Run(0.7f);
    EXPECT_FALSE(course.Player().IsKnockedDown());
    EXPECT_TRUE(course.AnswersControls());
}

TEST(Player, ThrownUnderABeamGetsUpCrouching) {
    Course course(Course::Floor());
    course.Player().HardKnockback(kRight);
    course.Run(1);
    Collider& beam = NewObject("Beam").Add<Collider>();
    beam.size = {8, 1, 4};
    // A height of 1 round 1.7 puts the underside at 1.2, too low for her standing 1.8.
    beam.centre = kUp * 1.7f;
    course.Run(1.5f);
    EXPECT_TRUE(course.Player().IsCrouching());
    EXPECT_NEAR(course.Feet().y, 0, 0.01f);
}

TEST(Player, IsNeverLeftOutOfTheWorldOrWithoutControlsByRandomPlay) {
    const std::string keys[] = {"A", "D", "D", "E", "E", "Space", "S"};
    for (int seed = 1; seed <= 6; ++seed) {
        Course course(Course::Floor() + Course::Thing("Crate", 1.2f) + Course::Thing("Crate", -2) +
                      Course::Thing("KickPlace", 4) + Course::Thing("Barrel", -5) + Course::Thing("Sandbag", 7) +
                      Course::Block({-9, 0}, {-8, 9}) + Course::Block({12, 0}, {13, 9}));
        RandomSource chance(seed);
        for (int move = 0; move < 80; ++move) {
            // D and E are listed twice, so each comes up about 2 times in 7.
            course.Hold(keys[chance.Range(0, static_cast<int>(std::size(keys)))], chance.Range(0.02f, 0.9f));
            if (chance.Range(0, 25) == 0) course.Player()._animator->Play("TakeDamage");
            ASSERT_GT(course.Feet().y, -0.03f) << seed;
            // 2 ± 10 is the room between the inner faces of the end blocks, at -8 and 12.
            ASSERT_NEAR(course.Feet().x, 2, 10) << seed;
            ASSERT_EQ(course.Feet().z, 0) << seed;
        }
        course.Find("Sandbag").SetActive(false);
        course.Run(4);
        course.Find("Player").SetPosition({30, 5, 0});
        course.Run(2);
        EXPECT_TRUE(course.AnswersControls()) << seed;
        // A move that changes her running speed has to put it back, however it was cut short.
        EXPECT_EQ(course.Player()._gait.runningSpeed, Gait().runningSpeed) << seed;
    }
}

TEST(Player, ReportsHerDeathOnce) {
    Course course(Course::Floor() + R"({ "name": "Mourner", "children": [{ "name": "Bell", "active": false }],
        "EventListener": { "channel": "levels/End/Lost", "response": { "call": "Bell.SetActive", "with": true } } },)");
    course.Player().TakeDamage({9999});
    Object& bell = course.Find("Bell");
    ASSERT_TRUE(course.RunUntil([&] { return bell.IsActive(); }));
    // Switched off by hand, the bell would come on again if her death were reported a second time.
    bell.SetActive(false);
    EXPECT_FALSE(course.AnswersControls());
    EXPECT_FALSE(bell.IsActive());
}

TEST(Player, InAFightMovesOnlyAsHerBodyIsTold) {
    Course course(Course::Floor());
    course.Player().IsInCombat = true;
    course.Player()._body->velocity = kRight * 2.0f;
    course.Hold("A", 1);
    EXPECT_NEAR(course.Feet().x, 2, 0.06f);
    EXPECT_GT(course.Find("Player").Forward().x, 0.99f);
}

TEST(Player, FollowsTheLastDirectionPressedAndASlidingThumb) {
    Course course(Course::Floor());
    course.Press("D");
    course.Frames();
    course.Press("A");
    course.Frames();
    EXPECT_EQ(course.Player()._input, -1);
    course.Release("A");
    // D is still held, so letting go of A falls back to it.
    course.Frames();
    EXPECT_EQ(course.Player()._input, 1);
    course.Release("D");

    using Kind = InputEvent::Kind;
    const Vec2 left = course.Find("RunLeft").Position(), right = course.Find("RunRight").Position();
    const std::pair<InputEvent, float> steps[] = {
        {{Kind::FingerDown, 0, left}, -1}, {{Kind::FingerMove, 0, right}, 1}, {{Kind::FingerUp, 0, right}, 0}};
    for (const auto& [event, input] : steps) {
        Input::Queue(event);
        course.Frames();
        EXPECT_EQ(course.Player()._input, input);
    }
}

TEST(Player, ReachesAndLooksWhereSheIsAskedTo) {
    Course course(Course::Floor() + R"({ "name": "Mark", "position": [0.35, 1.5, 0] },)");
    Object& mark = course.Find("Mark");
    auto& hands = course.Get<IkSystem>("Player");
    hands.leftHandIk = hands.rightHandIk = &mark;
    hands.handIkActive = true;
    course.Frames();
    EXPECT_LT(glm::distance(course.Find("RightHand").Position(), mark.Position()), 0.03f);

    mark.SetPosition({3, 4, 0});
    course.Get<PistolIK>("Player").Activate(&mark);
    course.Frames();
    EXPECT_GT(course.Find("Head").Forward().y, 0.4f);
    course.Get<PistolIK>("Player").ResetIK();
    // ResetIK moves the target object itself to the origin.
    EXPECT_EQ(mark.Position(), Vec3(0));
}

}  // namespace
}  // namespace Velmora
