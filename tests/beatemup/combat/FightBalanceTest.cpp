/*
 * Checks the stamina and armour rules on plain values, without a running fight.
 */
#include <gtest/gtest.h>

#include "beatemup/combat/rules/BeatemupGlobalStats.h"
#include "beatemup/combat/rules/EnemySpawn.h"

namespace Velmora {
namespace {

TEST(Stamina, AParryCostsMoreTheLongerTheGuardWasHeld) {
    const struct {
        float held, left;
    } cases[] = {{0, 100}, {0.1f, 95}, {0.25f, 88}, {0.5f, 75}, {2, 50}};
    for (const auto [held, left] : cases) {
        Stamina stamina;
        stamina.LoseStamina(held);
        EXPECT_EQ(stamina.CurrentStamina(), left) << held;
    }
}

TEST(Stamina, ExhaustionLastsFromEmptyUntilPastTheThreshold) {
    const struct {
        float value, kept;
        bool exhausted;
    } steps[] = {{1, 1, false}, {-3, 0, true}, {50, 50, true}, {50.01f, 50.01f, false}, {130, 100, false}};
    // One object goes through the steps in order, because exhaustion depends on the past: 50
    // counts as exhausted only after the stamina has been empty, and 50.01 ends it. Values are
    // kept within 0 and 100.
    Stamina stamina;
    for (const auto [value, kept, exhausted] : steps) {
        stamina.SetCurrentStamina(value);
        EXPECT_EQ(stamina.CurrentStamina(), kept);
        EXPECT_EQ(stamina.IsExhausted(), exhausted) << value;
    }
}

TEST(EnemyArmor, ABossWearsTheChosenPiecesOfItsSetUntilTheyAreShotOff) {
    BeatemupGlobalStats stats;
    // The middle piece is the torso's: it takes off 50 percent and lasts for 2 points of
    // durability.
    stats._enemiesArmored = {{._pirateType = PirateType::Pirate_boss_2, ._armorParts = {{10, 1}, {50, 2}, {10, 1}}}};
    EXPECT_EQ(stats.ExtractArmorStats({._pirateType = PirateType::Pirate_boss_1}), nullptr);

    const EnemySpawn boss{._pirateType = PirateType::Pirate_boss_2, ._torsoArmorAvailable = true};
    EnemyArmorParts worn;
    worn.Copy(stats.ExtractArmorStats(boss), boss);
    // The set has a head piece, but this spawn did not choose it.
    EXPECT_FALSE(worn.Part(AttackPosition::Head).HasArmor());
    EnemyArmorPart& torso = worn.Part(AttackPosition::Torso);
    torso.DamageArmorDurability(1);
    // Worn armour protects in full until its last point: 13 is still halved to 6.5.
    EXPECT_EQ(torso.DamageReduced(13), 6.5f);
    torso.DamageArmorDurability(1);
    EXPECT_FALSE(torso.HasArmor());
}

}  // namespace
}  // namespace Velmora
