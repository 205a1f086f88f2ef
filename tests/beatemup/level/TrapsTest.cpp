#include <gtest/gtest.h>

#include "beatemup/level/pickups/Pickups.h"
#include "beatemup/level/player/TriggerActions.h"
#include "beatemup/level/traps/Arrows.h"
#include "beatemup/level/traps/Platforms.h"
#include "beatemup/level/traps/TrapTrigger.h"
#include "engine/character/Health.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Time.h"
#include "engine/render/PointLight.h"
#include "support/Course.h"

namespace Velmora {
namespace {

TEST(Traps, ADeadlyVolumeKillsHerEvenWhileSheIsThrownIntoIt) {
    Course course(Course::Floor() +
                  R"({ "template": "level/traps/SpikePit", "position": [0.8, 0, 0], "with": { "count": 2 } },)");
    v2_5DController_Velmora& player = course.Player();
    player.HardKnockback(-kRight);
    EXPECT_TRUE(course.RunUntil([&] { return player._health->IsDead(); }, 2));
}

// Stakes hurt at once on a new contact, then every 1.2 s while she stays, and at once when switched on round her.
TEST(Traps, StakesHurtOnContactOnTheirTimerAndWhenSwitchedOnAgain) {
    Course course(Course::Floor() +
                  R"({ "name": "Stakes", "template": "level/traps/Stakes", "position": [20, 0, 0] },)");
    Health& health = *course.Player()._health;
    const float full = health.Current();
    course.Find("Stakes").SetPosition({0, 0, 0});
    course.Frames(2);
    EXPECT_EQ(health.Current(), full - 8) << "on contact";
    course.Run(1.1f);
    EXPECT_EQ(health.Current(), full - 8);
    course.Run(0.2f);
    EXPECT_EQ(health.Current(), full - 16) << "after 1.2 s in them";

    Collider& stakes = course.Get<Collider>("Stakes");
    stakes.SetEnabled(false);
    course.Frames(2);
    stakes.SetEnabled(true);
    course.Frames(2);
    EXPECT_EQ(health.Current(), full - 24) << "switched on round her";
}

// Rotten boards that bear her for exactly one frame, and a plate that is ready again after one: both run out on the
// dot. They stand out of her way, and she is said to step on them.
TEST(Traps, TimersThatEndOnTheDotRunOut) {
    Course probe(Course::Floor());
    const float frame = Time::Delta();
    ASSERT_GT(frame, 0);
    Course course(
        Course::Floor() +
        fmt::format(
            R"({{ "name": "Boards", "template": "level/traps/FallingPlatform", "position": [20, 0, 0], "with": {{ "seconds": {0} }} }},
               {{ "name": "Plate", "template": "level/traps/Plate", "position": [30, 0, 0], "with": {{ "cooldown": {0} }} }},)",
            frame));
    Collider& her = course.Get<Collider>("Player");
    course.Get<FallingPlatform>("Boards").OnTriggerEnter(her);
    TrapTrigger& plate = course.Get<TrapTrigger>("Plate/Tread");
    plate.OnTriggerStay(her);
    ASSERT_TRUE(plate.WasTriggered());
    course.Frames(1);
    EXPECT_FALSE(course.Get<Body>("Boards").isKinematic);
    EXPECT_FALSE(plate.WasTriggered());
}

// A crate on the plate fires the bow toward it as she would, and the plate then ignores everything until it is ready
// again. The first arrow works a target in its way and sticks in it; the next flies through.
TEST(Traps, ACrateTripsThePlateAndAnArrowWorksATargetOnce) {
    Course course(Course::Floor() + R"(
        { "name": "Trap", "template": "level/traps/ArrowTrap", "position": [20, 0, 0] },
        { "name": "Target", "template": "level/traps/Target", "position": [24, 0, 0] },
        { "name": "Crate", "template": "level/objects/Crate", "position": [10, 0, 0] },)");
    TrapTrigger& plate = *Ref(course.Find("Trap").GetInChildren<TrapTrigger>());
    Collider& crate = course.Get<Collider>("Crate");
    const auto& target = course.Get<vItemCollection_Velmora>("Target");
    const auto arrowPast = [&](float x) {
        return std::ranges::any_of(course.Find("Trap").GetAllInChildren<TrapProjectile>(),
                                   [x](const TrapProjectile* arrow) { return arrow->Owner().Position().x < x; });
    };

    plate.OnTriggerStay(crate);
    EXPECT_TRUE(plate.WasTriggered());
    EXPECT_TRUE(course.RunUntil([&] { return target.Activated; }, 2)) << "the target is worked";
    EXPECT_TRUE(course.Find("Target").GetInChildren<TrapProjectile>()) << "the arrow sticks in it";
    course.Run(0.2f);
    plate.OnTriggerStay(crate);
    EXPECT_TRUE(course.RunUntil([&] { return !plate.WasTriggered(); }, 1.9f)) << "a second tread is ignored";

    plate.OnTriggerStay(crate);
    EXPECT_TRUE(course.RunUntil([&] { return arrowPast(23); }, 2)) << "through the target the second time";
}

// A log that its plate swings once goes from 270° to 90° with its right end leading, then back to hang at 0°, and then
// hurts no more.
TEST(Traps, ALogSwungOnceComesToRestHangingAndHarmless) {
    Course course(Course::Floor() + R"({ "name": "Log", "template": "level/traps/SwingingLog", "position": [20, 0, 0],
                                         "with": { "from": 270, "to": 90, "speed": 0.5, "type": "SingleTime", "plate": 6 } },)");
    const auto angle = [&] { return std::remainder(ToEuler(course.Find("Log/Ram").LocalRotation()).z, 360.0f); };
    Collider& left = course.Get<Collider>("Log/Ram/LeftEnd");
    Collider& right = course.Get<Collider>("Log/Ram/RightEnd");
    course.Run(1);
    EXPECT_NEAR(angle(), -90, 0.5f) << "cocked until the plate is trodden on";
    EXPECT_FALSE(left.IsEnabled() || right.IsEnabled());

    Ref(course.Find("Log").GetInChildren<TrapTrigger>())->OnTriggerStay(course.Get<Collider>("Player"));
    course.Run(1);
    EXPECT_NEAR(angle(), 0, 3) << "half way after 1 s";
    EXPECT_TRUE(right.IsEnabled() && !left.IsEnabled()) << "the leading end hurts";
    EXPECT_TRUE(course.RunUntil([&] { return angle() > 89.5f; }, 1.1f)) << "at 90° after 2 s";
    course.Run(0.3f);
    EXPECT_TRUE(left.IsEnabled() && !right.IsEnabled()) << "swinging back";
    course.Run(1.8f);
    EXPECT_NEAR(angle(), 0, 0.5f) << "hanging";
    EXPECT_FALSE(left.IsEnabled() || right.IsEnabled());
    course.Run(2);
    EXPECT_NEAR(angle(), 0, 0.5f) << "and still";
}

// Three points are visited 1, 2, 0, 1, ... from where the platform is placed; stepping off a sinking one stops it, and
// stepping on again goes on with what is left of its delay.
TEST(Traps, PlatformsGoRoundTheirPointsAndSinkOnlyWhileTrodden) {
    Course course(Course::Floor() + R"(
        { "name": "Deck", "position": [20, 5, 0], "MovingPlatform": { "targetPositions": ["A", "B", "C"], "platformSpeed": 4 } },
        { "name": "A", "position": [20, 5, 0] }, { "name": "B", "position": [24, 5, 0] }, { "name": "C", "position": [24, 9, 0] },
        { "name": "Boards", "template": "level/traps/FallingPlatform", "position": [40, 2, 0], "with": { "seconds": 1 } },)");
    const Object& deck = course.Find("Deck");
    std::vector<int> visits;
    course.RunUntil(
        [&] {
            for (int point = 0; point < 3; ++point) {
                const bool isNear =
                    glm::distance(deck.Position(), course.Find(std::string(1, char('A' + point))).Position()) <= 0.6f;
                if (isNear && (visits.empty() || visits.back() != point)) visits.push_back(point);
            }
            return visits.size() == 5;
        },
        10);
    EXPECT_EQ(visits, (std::vector{0, 1, 2, 0, 1}));

    Collider& her = course.Get<Collider>("Player");
    FallingPlatform& boards = course.Get<FallingPlatform>("Boards");
    Object& board = course.Find("Boards");
    const float top = board.Position().y;
    boards.OnTriggerEnter(her);
    course.Run(0.6f);
    boards.OnTriggerExit(her);
    const float stopped = board.Position().y;
    EXPECT_LT(stopped, top);
    course.Run(1);
    EXPECT_EQ(board.Position().y, stopped) << "stepped off";
    EXPECT_TRUE(course.Get<Body>("Boards").isKinematic);
    boards.OnTriggerEnter(her);
    course.Run(0.3f);
    EXPECT_TRUE(course.Get<Body>("Boards").isKinematic) << "0.4 s of its delay left";
    course.Run(0.2f);
    EXPECT_FALSE(course.Get<Body>("Boards").isKinematic) << "falls";
}

// 0.05 s steps of a fade of 0.8 s toward 1.4 need not land on it; the lamp ends there all the same, and stays.
TEST(Dressing, AWakingLampsFadeEndsAtItsTarget) {
    Course course(Course::Floor() +
                  R"({ "name": "Lamp", "template": "level/dressing/WakingLamp", "position": [0, 0, 1] },)");
    const PointLight& light = course.Get<PointLight>("Lamp/Light");
    course.Run(1.2f);
    EXPECT_EQ(light.intensity, 1.4f);
    course.Run(1);
    EXPECT_EQ(light.intensity, 1.4f);
}

TEST(Pickups, HealthIsTakenOnceWhileItsEffectPlays) {
    Course course(Course::Floor() +
                  R"({ "name": "Tonic", "template": "level/pickups/Health", "position": [2, 0.9, 0] },)");
    Health& health = *course.Player()._health;
    health.ChangeHealth(50);
    course.Hold("Right", 0.6f);
    EXPECT_EQ(health.Current(), 75);
    EXPECT_FALSE(course.Get<HpPickup>("Tonic").IsEnabled());

    // Hurt again, she walks back through it before it has gone.
    health.ChangeHealth(50);
    course.Hold("Left", 0.6f);
    course.Hold("Right", 0.6f);
    EXPECT_EQ(health.Current(), 50);
}

}  // namespace
}  // namespace Velmora
