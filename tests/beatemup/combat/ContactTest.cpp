#include <gtest/gtest.h>

#include "Sparring.h"
#include "beatemup/combat/actions/MoveAction.h"
#include "beatemup/combat/actions/ParryAction.h"
#include "beatemup/combat/rules/ActiveEffect.h"
#include "engine/core/Enum.h"

namespace Velmora {
namespace {

using enum AttackType;
using enum AttackPosition;

/// Where a blade runs, seen from the side as the camera sees it: along its sword's y axis, from hilt to point.
struct Blade {
    explicit Blade(const Object& sword)
        : hilt(Flat(sword.ToWorld(Vec3(0, 0.15f, 0)))), tip(Flat(sword.ToWorld(Vec3(0, 0.95f, 0)))) {}

    static Vec2 Flat(Vec3 point) { return {point.x, point.y}; }

    float From(Vec2 point) const {
        const float along =
            std::clamp(glm::dot(point - hilt, tip - hilt) / glm::dot(tip - hilt, tip - hilt), 0.0f, 1.0f);
        return glm::distance(point, hilt + along * (tip - hilt));
    }

    /// Zero where the two cross.
    float From(const Blade& other) const {
        const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        if (side(hilt, tip, other.hilt) * side(hilt, tip, other.tip) <= 0 &&
            side(other.hilt, other.tip, hilt) * side(other.hilt, other.tip, tip) <= 0)
            return 0;
        return std::min({From(other.hilt), From(other.tip), other.From(hilt), other.From(tip)});
    }

    Vec2 hilt, tip;
};

constexpr AttackPosition kHeights[] = {Legs, Torso, Head};

/// At the moment of the hit the blade is on the mark that the struck fighter's wound shows at, from the closest that
/// fighters come to the furthest that the attack reaches.
TEST(Blades, EveryBlowMeetsTheHeightItAims) {
    constexpr float kSlack = 0.15f;  // metres
    const struct {
        AttackType type;
        float gap;
    } cases[] = {{Slash, 1.5f},    {Slash, 1.675f},        {Thrust, 1.5f},
                 {Thrust, 1.675f}, {ThrustWithStep, 1.5f}, {ThrustWithStep, 2.075f}};
    for (const auto [type, gap] : cases) {
        Sparring fight(gap);
        Tracked watcher;
        for (const AttackPosition height : kHeights) {
            SCOPED_TRACE(fmt::format("{} at the {} from {} m", EnumName(type), EnumName(height), gap));
            std::optional<float> miss;
            fight.player._onAttackBlockableFramesEnded.Add(&watcher, [&] {
                const Vec3 mark = fight.Find(fmt::format("Enemy/{}Hit", EnumName(height))).Position();
                miss = Blade(fight.Find("Player/Sword")).From(Blade::Flat(mark));
            });
            Sparring::Attack(fight.Player(), type, height);
            fight.Run(1.5f);
            fight.player._onAttackBlockableFramesEnded.Remove(&watcher);
            ASSERT_TRUE(miss);
            EXPECT_LT(*miss, kSlack);
        }
    }
}

/// When a parry's sparks fly, the two blades cross or all but touch.
TEST(Blades, AParryMeetsTheBlade) {
    constexpr float kSlack = 0.1f;  // metres
    for (const AttackType type : {Slash, Thrust, ThrustWithStep}) {
        Sparring fight(type == ThrustWithStep ? 2 : 1.6f);
        Tracked watcher;
        for (const AttackPosition height : kHeights) {
            SCOPED_TRACE(fmt::format("{} at the {}", EnumName(type), EnumName(height)));
            std::optional<float> apart;
            fight.enemy._onParryFrameEffects.Add(
                &watcher, [&] { apart = Blade(fight.Find("Player/Sword")).From(Blade(fight.Find("Enemy/Sword"))); });
            AIParryAction().Execute(fight.Enemy());
            fight.Frames();
            Sparring::Attack(fight.Player(), type, height);
            fight.Run(1.5f);
            fight.enemy._onParryFrameEffects.Remove(&watcher);
            AIParryExit().Execute(fight.Enemy());
            ASSERT_TRUE(apart);
            EXPECT_LT(*apart, kSlack);
        }
    }
}

/// A foot on the ground stays where it is while the fighter steps or limps either way.
TEST(Feet, DoNotSlideWhileAFighterWalks) {
    constexpr float kGround = 0.111f, kSlide = 0.003f;  // metres, of the ankle
    for (const bool isCrippled : {false, true})
        for (const float input : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} {}", isCrippled ? "limping" : "stepping", input > 0 ? "forward" : "back"));
            Sparring fight(8);
            // Nothing counts its time down, so it lasts.
            if (isCrippled) ActiveCripple().ApplyEffect({}, fight.player);
            MoveHorizontalAction move;
            std::map<std::string, Vec3> before;
            int planted = 0;
            for (int frame = 0; frame < 90; ++frame) {
                move.Execute(fight.Player(), input);
                fight.Frames();
                for (const std::string foot : {"LeftFoot", "RightFoot"}) {
                    const Vec3 now = fight.Find("Player/" + foot).Position();
                    const auto last = before.find(foot);
                    if (frame > 20 && last != before.end() && now.y < kGround && last->second.y < kGround) {
                        ++planted;
                        EXPECT_LT(std::abs(now.x - last->second.x), kSlide) << foot << " at frame " << frame;
                    }
                    before[foot] = now;
                }
            }
            EXPECT_GT(std::abs(fight.player._position.x), 0.3f);
            EXPECT_GT(planted, 40);
        }
}

}  // namespace
}  // namespace Velmora
