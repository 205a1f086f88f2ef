/*
 * Checks what a blow takes from a fighter and how cripples and bleeds run their course. Damage is
 * measured as the difference in health around a call. The status effects belong to the tests, so
 * their time passes only through Advance, not through the fight's frames.
 */
#include <gtest/gtest.h>

#include "Sparring.h"
#include "beatemup/combat/rules/ActiveEffect.h"

namespace Velmora {
namespace {

using enum AttackType;
using enum AttackPosition;

TEST(Damage, ThePlayersDefenceLessensHitsButNeverHeals) {
    Sparring fight;
    // She starts out wounded, so a negative damage would show as a gain instead of being hidden by
    // full health.
    fight.player.TakeDamage(30);
    const struct {
        int defense, damage;
        float taken;
    } cases[] = {{0, 10, 10}, {10, 13, 10}, {10, 10, 8}, {37, 13, 1}, {37, 5, 1}, {90, 10, 0}};
    for (const auto [defense, damage, taken] : cases) {
        // Wounds add up over the cases, so each one measures its own loss.
        const float before = Sparring::HealthOf(fight.player);
        fight.player.PlayerData()._finalStats._defense = defense;
        fight.player.TakeDamage(damage, Slash, Torso);
        EXPECT_EQ(before - Sparring::HealthOf(fight.player), taken) << defense << " against " << damage;
    }
}

TEST(Damage, ArmourKeepsEffectsOffAnyoneButLessensDamageOnlyForBosses) {
    const struct {
        const char* model;
        int shots;
        float taken;
        bool bleeds;
    } cases[] = {{R"("pirateType": "Pirate_boss_1",)", 1, 6, false},
                 {R"("pirateType": "Pirate_boss_1",)", 2, 13, true},
                 {R"("pirateType": "Pirate_a2",)", 0, 13, false},
                 {R"("type": "Colonist", "colonistType": "Colonist_a1",)", 0, 13, true}};
    // A boss's armour survives one shot and turns 13 into 6.5, of which 6 is taken; a second shot
    // removes it. An ordinary pirate's armour stops the bleeding but not the damage, and the
    // colonist wears none despite the flag. No frame follows the blow, so bleeding adds nothing to
    // the loss.
    for (const auto [model, shots, taken, bleeds] : cases) {
        Sparring fight(1.6f, std::string(model) + R"("torsoArmorAvailable": true,)");
        bool hasBled = false;
        fight.enemy._onBleedOnAttack.Add(&fight.enemy, [&] { hasBled = true; });
        for (int shot = 0; shot < shots; ++shot) fight.enemy.DamageArmor(Torso, 1);
        fight.player.PlayerData().MeleeAttack(fight.enemy, Thrust, Torso, 100);
        EXPECT_EQ(100 - Sparring::HealthOf(fight.enemy), taken) << model << shots;
        EXPECT_EQ(hasBled, bleeds) << model << shots;
        EXPECT_EQ(fight.Find("Cuirass").IsActive(), !bleeds) << model << shots;
    }
}

TEST(StatusEffects, ACrippleStartsOnItsHitIgnoresMoreAndEndsOnExactlyZero) {
    Sparring fight;
    ActiveCripple cripple;
    cripple._numberOfHitsCharge = 3;
    // Hits 1 and 2 only charge the effect, 3 starts it, and 4 and 5 change nothing.
    for (int hit = 1; hit <= 5; ++hit) {
        cripple.ApplyEffect({}, fight.enemy);
        EXPECT_EQ(fight.enemy._isCrippled, hit >= 3) << hit;
    }
    fight.Frames();
    EXPECT_EQ(Sparring::StateOf(fight.Enemy()), "Crippled");
    EXPECT_EQ(fight.enemy._movementSpeed_inGame, fight.enemy._movementSpeed / 4);

    cripple.Advance(2, fight.enemy);
    EXPECT_EQ(fight.enemy._movementSpeed_inGame, fight.enemy._movementSpeed);
    // The count starts over, so another cripple needs its full number of hits again.
    EXPECT_EQ(cripple._hitsProgress, 0);
}

TEST(StatusEffects, ABleedDealsItsTicksWholeAndAtLeastTwo) {
    // 2.9 is cut to 2, so three ticks take 6. A single tick is raised to two, giving 10. Two ticks
    // of 256 can take no more than the 100 health there is.
    const struct {
        int ticks;
        float damagePerTick, total;
    } cases[] = {{3, 2.9f, 6}, {1, 5, 10}, {2, 256, 100}};
    for (const auto [ticks, damagePerTick, total] : cases) {
        Sparring fight;
        BleedData data;
        data._numberOfTicks = ticks;
        data._durationPerTick = 1;
        data._damagePerTick = damagePerTick;
        ActiveBleed bleed;
        bleed.ApplyEffect(data, fight.enemy);
        // Ten seconds in half steps outlast the longest bleed, so ticks beyond the allowed number
        // would show in the total.
        for (int half = 0; half < 20; ++half) bleed.Advance(0.5f, fight.enemy);
        EXPECT_EQ(100 - Sparring::HealthOf(fight.enemy), total) << ticks;
        EXPECT_FALSE(bleed.IsRunning());
    }
}

}  // namespace
}  // namespace Velmora
