#include <gtest/gtest.h>

#include "beatemup/level/pickups/Pickups.h"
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
