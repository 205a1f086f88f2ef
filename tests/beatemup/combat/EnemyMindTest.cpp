/*
 * Checks how an enemy picks its next state, how it learns to block a repeated attack, and that its
 * personalities can win. The first two use hand-made states and settings with exact expectations;
 * the last plays whole fights with the real assets.
 */
#include <gtest/gtest.h>

#include "Sparring.h"
#include "beatemup/combat/ai/AIDecisions.h"
#include "beatemup/combat/ai/AIState.h"

namespace Velmora {
namespace {

using enum AttackPosition;

TEST(EnemyMind, TheFirstGateToAcceptTheRollIsKeptForTheVisit) {
    Sparring fight;
    DecisionPercentage never, always, alsoAlways;
    never._percentageConstraint = {100, 100};
    always._percentageConstraint = alsoAlways._percentageConstraint = {0, 99};
    HealthHigherThan healthy;
    healthy._percentage = 50;
    AIState start, wrong, right;
    // The second gate is the first to accept, and its choice is kept although its condition fails
    // at 50 health. The third transition has no condition, yet is not taken. One point of healing
    // makes 51, which is above 50, and the kept transition fires.
    start._transitions = {{{}, &never, &wrong}, {{&healthy}, &always, &right}, {{}, &alsoAlways, &wrong}};

    fight.enemy.TakeDamage(50);
    fight.Enemy().TransitionToState(&start);
    fight.Frames(5);
    EXPECT_EQ(fight.Enemy()._state, &start);
    fight.enemy.EnemyData().RegenCurrentHealth(1);
    fight.Frames();
    EXPECT_EQ(fight.Enemy()._state, &right);
}

TEST(EnemyMind, LearnsAHeightThatKeepsBeingHitAndForgetsTheOthers) {
    TestGame game;
    AIAttackSpamLearning personality;
    personality._blockBonus = 30;
    personality._blockBonusAllPositions = 4;
    AIAttackSpamLearning learning = personality.DeepCopy();
    const auto bonuses = [&] {
        return std::vector{learning.BlockBonusAt(Legs), learning.BlockBonusAt(Torso), learning.BlockBonusAt(Head)};
    };

    learning.RegisterAttackPosition(Head);
    game.Run(3);
    learning.RegisterAttackPosition(Head);
    // Two hits give every height 2 * 4 = 8, and the repeated head adds 30.
    EXPECT_EQ(bonuses(), (std::vector{8, 8, 38}));
    learning.RegisterAttackPosition(Legs);
    // A hit elsewhere removes the head's 30 and adds 4 to all. Later the legs, hit last, keep
    // their 12 while the others drop to 0.
    EXPECT_EQ(bonuses(), (std::vector{12, 12, 12}));
    game.Run(2.1f);
    EXPECT_EQ(bonuses(), (std::vector{12, 0, 0}));
}

TEST(EnemyMind, EveryPersonalityKillsAPlayerWhoDoesNothing) {
    for (const char* name : {"Novice", "Brawler", "Fencer", "Sentinel", "Showman", "Master"}) {
        Sparring fight(3, fmt::format(R"("AIBehavior": "ai/Personalities/{}",)", name));
        fight.Enemy().TransitionToState(&Assets::Load<AIState>("ai/States/Think"));
        // Stops at her death or after 120 seconds, so a passive enemy fails the test instead of
        // hanging it.
        for (int second = 0; second < 120 && !fight.player.IsDead(); ++second) fight.Run(1);
        EXPECT_TRUE(fight.player.IsDead()) << name << " in " << fight.Enemy()._state->AssetName();
    }
}

}  // namespace
}  // namespace Velmora
