/*
 * Drives two live fighters through the combat rules and reads back their combat action, animator
 * state, health and stamina. The modules `player` and `enemy` carry the events and the combat
 * state, while `Player()` and `Enemy()` return the scene components with the animator and the
 * body. A test raises a module's event, or runs an action or effect directly, and then lets
 * simulated seconds pass with `Run` or `Frames`. Checks that follow a raise with no frame between
 * them see just what the handlers did at once. Waits are chosen to fall before or after a blow or
 * the end of a reaction, so a changed clip length can fail a test whose rule still holds.
 */
#include <gtest/gtest.h>

#include "Sparring.h"
#include "beatemup/combat/actions/MoveAction.h"
#include "beatemup/combat/actions/ParryAction.h"
#include "beatemup/combat/rules/ActiveEffect.h"
#include "beatemup/combat/rules/ComboAction.h"
#include "beatemup/combat/rules/ComboCard.h"
#include "beatemup/combat/visuals/EquipItemsVisual.h"
#include "beatemup/level/flow/GameInterfaceConfig.h"
#include "engine/core/Enum.h"
#include "engine/effects/WeaponTrail.h"
#include "engine/physics/Body.h"

namespace Velmora {
namespace {

using enum AttackType;
using enum AttackPosition;

// Checks the module's action and the animator's state separately, because one can return to rest
// while the other stays behind.
void ExpectBothFree(Sparring& fight) {
    EXPECT_EQ(fight.player._combatAction, CombatActions::Idle);
    EXPECT_EQ(fight.enemy._combatAction, CombatActions::Idle);
    EXPECT_EQ(Sparring::StateOf(fight.Player()), "Stance");
    EXPECT_EQ(Sparring::StateOf(fight.Enemy()), "Stance");
}

TEST(Fight, EveryAttackWindsUpThenLandsOnceWithinItsReach) {
    // The gaps bracket each reach to a centimetre: a slash lands at 1.67 and misses at 1.68, a
    // thrust lands at 2.07 and misses at 2.08. On the base damage of 10 a thrust gives 13 at the
    // nearer gap and 16 at the farther one.
    const struct {
        float gap;
        bool isHeld;
        float damage;
    } cases[] = {{1.67f, false, 10}, {1.68f, false, 0}, {1.67f, true, 13}, {2.07f, true, 16}, {2.08f, true, 0}};
    for (const auto [gap, isHeld, damage] : cases) {
        Sparring fight(gap);
        // The three heights share one fight, so the wounds add up and `before` is read anew each
        // time. Three thrusts of 16 take the enemy from 100 to 52, which keeps him alive to the
        // end.
        for (const AttackPosition height : {Legs, Torso, Head}) {
            SCOPED_TRACE(fmt::format("{} m, {}", gap, EnumName(height)));
            const float before = Sparring::HealthOf(fight.enemy);
            (isHeld ? fight.player._onThrustAttack : fight.player._onSlashAttack).Raise(height);
            fight.Frames();
            EXPECT_TRUE(Sparring::StateOf(fight.Player()).ends_with(EnumName(height)));
            // Still inside the wind-up: the attack state is already showing, but no damage may
            // have been dealt.
            fight.Run(0.35f);
            EXPECT_EQ(Sparring::HealthOf(fight.enemy), before);
            fight.Run(1);
            // Exact equality also catches a blow that lands twice: a slash must leave 90 after the
            // first height, not 80. A miss has to end in the free stance as well.
            EXPECT_EQ(Sparring::HealthOf(fight.enemy), before - damage);
            ExpectBothFree(fight);
        }
    }
}

TEST(Fight, AParryCostsStaminaByHowLongTheGuardWasHeldAndEarnsAFreeSlash) {
    Sparring fight;
    fight.player._onParryEnter.Raise();
    // The guard is up for a full second before the enemy even starts, and that time counts toward
    // the stamina that the parry costs.
    fight.Run(1);
    Sparring::Attack(fight.Enemy(), Thrust, Legs);
    fight.Run(0.55f);
    EXPECT_EQ(Sparring::StateOf(fight.Player()), "ParryLegs");
    EXPECT_EQ(Sparring::HealthOf(fight.player), 100);
    EXPECT_NEAR(fight.player.Stamina().CurrentStamina(), 50, 1.5f);

    fight.player._onParryHoldRelease.Raise();
    // Stops on the first frame on which the player may act, so the slash is raised as early as
    // possible. The limit of 60 frames keeps a fighter who stays locked from hanging the test.
    for (int frame = 0; frame < 60 && !fight.player.CanPerformAction(); ++frame) fight.Frames();
    fight.player._onSlashAttack.Raise(Head);
    // Ends when the enemy is either free or hit. If he got free first, his health would still be
    // 100 and the next check would fail, so this proves that the slash arrives before he recovers.
    for (int frame = 0; frame < 60 && !fight.enemy.CanPerformAction() && !fight.enemy.IsTakingDamage(); ++frame)
        fight.Frames();
    EXPECT_EQ(Sparring::HealthOf(fight.enemy), 90);
    fight.Run(1);
    ExpectBothFree(fight);
}

TEST(Fight, OnlySlashesAtOneHeightClash) {
    const struct {
        AttackType type;
        AttackPosition height;
        bool clashes;
    } answers[] = {{Slash, Head, true}, {Slash, Legs, false}, {Thrust, Head, false}};
    for (const auto [type, height, clashes] : answers) {
        Sparring fight;
        fight.player._onSlashAttack.Raise(Head);
        // This head start makes the player's blow the first to land whenever the two attacks do
        // not clash.
        fight.Run(0.1f);
        Sparring::Attack(fight.Enemy(), type, height);
        fight.Run(0.45f);
        EXPECT_EQ(fight.player._combatAction == CombatActions::AttackBlocked, clashes);
        // Holds in each case: after a clash the enemy is held by the block, otherwise by the hit
        // he has just taken.
        EXPECT_FALSE(fight.enemy.CanPerformAction());
        fight.Run(1);
        // A clash cancels both blows and leaves 100. Otherwise the player's slash takes 10, and
        // the enemy's later attack must not reach the player.
        EXPECT_EQ(Sparring::HealthOf(fight.enemy), clashes ? 100 : 90);
        EXPECT_EQ(Sparring::HealthOf(fight.player), 100) << "a hit cuts off the victim's own attack";
        ExpectBothFree(fight);
    }
}

TEST(Fight, AnAttackNeedsMoreStaminaThanItCosts) {
    Sparring fight;
    Stamina& stamina = fight.player.Stamina();
    // Exactly 10 is refused and 10.5 is enough, so the comparison is strict. The refused press
    // must leave nothing behind, since the second one follows without a frame between them.
    stamina.SetCurrentStamina(10);
    fight.player._onSlashAttack.Raise(Head);
    EXPECT_EQ(fight.player._combatAction, CombatActions::Idle);
    stamina.SetCurrentStamina(10.5f);
    fight.player._onSlashAttack.Raise(Head);
    fight.Run(0.5f);
    EXPECT_NEAR(stamina.CurrentStamina(), 5.5f, 0.3f);
}

TEST(Fight, WalkingStopsAtTheOpponentAndAtTheBorder) {
    Sparring fight(3);
    // Raises the movement event anew on each of 300 frames, like a held stick, and returns where
    // the player ends up. The second walk starts where the first one stopped.
    const auto walk = [&](float input) {
        for (int frame = 0; frame < 300; ++frame) {
            fight.player._onMovementEnter.Raise(input);
            fight.Frames();
        }
        return fight.player._position.x;
    };
    // The enemy stands at 3, so the player halts 1.5 short of him. A step is judged before it is
    // taken, so the last one may overshoot by a frame's travel, which the tolerance allows for.
    EXPECT_NEAR(walk(1), 1.5f, 0.08f);
    EXPECT_NEAR(walk(-1), -4 - fight.player._leftBorderOffset, 0.08f);
}

TEST(Fight, ASecondHitRestartsTheReaction) {
    // The second hit comes once at the same height as the first and once at another, so the
    // reaction has to restart from its own state as well as from a different one.
    for (const AttackPosition second : {Torso, Head}) {
        Sparring fight;
        // No attack is running here. The attacker's state is set by hand and `TakeDamage` is
        // called directly, which leaves the timing entirely to the test.
        fight.player._isAttackingNormal = true;
        for (const AttackPosition height : {Torso, second}) {
            fight.player._attackPosition = height;
            fight.enemy.TakeDamage(1, Slash, height);
            // On the second pass 0.7 seconds have gone by since the first hit but only 0.35 since
            // the second, and the enemy must still be reacting. After 0.4 more, 0.75 from the last
            // hit, he must be free.
            fight.Run(0.35f);
            EXPECT_TRUE(fight.enemy.IsTakingDamage());
        }
        fight.Run(0.4f);
        ExpectBothFree(fight);
    }
}

TEST(Fight, BothBlowsOfACriticalShareOneReaction) {
    Sparring fight;
    fight.player._combatAction = CombatActions::Combo;
    fight.player._comboID = ComboID::Critical;
    // Puts both sides into the middle of a critical by hand. This comes before the enter event, so
    // that its handlers find the combo already under way.
    fight.player._isInComboAttack = fight.enemy._firstCriticalSlashHit = true;
    fight.enemy._onTakeDamageComboEnter.Raise();
    for (const AttackPosition height : {Torso, Head}) {
        fight.player._attackPosition = height;
        fight.enemy.TakeDamage(1, Slash, height);
        fight.Run(0.4f);
        // The second blow has another height, yet the shared state must stay instead of giving way
        // to an ordinary hit reaction.
        EXPECT_EQ(Sparring::StateOf(fight.Enemy()), "Mauled");
        EXPECT_EQ(fight.enemy._combatAction, CombatActions::TakeDamageCombo);
    }
    // The enemy has been held for 0.8 seconds by now, and it is the end of the player's combo that
    // lets him go.
    fight.player.Finish(CombatActions::Combo);
    fight.Run(0.4f);
    ExpectBothFree(fight);
}

TEST(Fight, AStunOutlastsTheBlockedAttackThatItInterrupted) {
    Sparring fight;
    fight.enemy._onAttackBlocked.Raise(Head);
    fight.Run(0.2f);
    ActiveStun stun;
    stun.ApplyEffect({}, fight.enemy);
    // Long enough for the blocked reaction to run out by itself. Its end must not hand control
    // back while the stun is on; only `Reset` may do that.
    fight.Run(1);
    EXPECT_FALSE(fight.enemy.CanPerformAction());
    stun.Reset(fight.enemy);
    fight.Frames(2);
    ExpectBothFree(fight);
}

TEST(Fight, ThePlayerWhoDiesMidParryStaysDeadAndHitsTheGround) {
    Sparring fight;
    bool hasHitGround = false;
    fight.player._onParryEnter.Raise();
    Sparring::Attack(fight.Enemy(), Slash, Head);
    fight.Run(0.5f);
    // Listens to the animator's own clip events, because the action and the state alone would not
    // show that the death clip played as far as the fall.
    fight.Player()._animator->onEvent.Add(&fight.player,
                                          [&](const std::string& name) { hasHitGround |= name == "DeadHitGround"; });
    fight.player.TakeDamage(100);
    // The interrupted parry would have ended within this time, and that ending must not replace
    // `Dead` with a free action.
    fight.Run(2);
    EXPECT_EQ(fight.player._combatAction, CombatActions::Dead);
    EXPECT_EQ(Sparring::StateOf(fight.Player()), "Combat_Death_Head");
    EXPECT_TRUE(hasHitGround);
}

TEST(Fight, TheLastKillEndsTheCombatOnce) {
    Sparring fight;
    // Keeps each raise in order, so a combat that ended twice would show as two entries instead of
    // one.
    std::vector<bool> switches;
    GameInterfaceConfig::_onBeatemupViewUpdate->Add(&fight.player,
                                                    [&](bool isCombat) { switches.push_back(isCombat); });
    // Held as a `Ref`, which reads as false once the object is gone, so the removal of the body
    // can be checked at the end.
    const Ref<Object> body = &fight.Find("Enemy");
    // Leaves 5 health, so that the following slash of 10 is the one that kills.
    fight.enemy.TakeDamage(95);
    fight.player._onSlashAttack.Raise(Legs);
    fight.Run(1);
    EXPECT_EQ(Sparring::StateOf(fight.Enemy()), "Combat_Death_Legs");
    EXPECT_FALSE(fight.player.CanPerformAction());
    fight.Run(5);
    EXPECT_EQ(switches, std::vector{false});
    EXPECT_FALSE(body);
}

TEST(Fight, ADeadEnemyLeavesTheNextOneAlone) {
    Sparring fight;
    auto& next = fight.Get<EnemyController>("Next");
    // Both enemies work on the same module. On the death it is refilled with 40 health before
    // `next` is enabled, so from then on its events and health belong to the newcomer.
    fight.enemy.EnemyData()._onDeathChangeTarget.Set(&next, [&] {
        fight.enemy.EnemyData().InitializeSpawnValues({._health = 40});
        next.SetEnabled(true);
    });
    int effectHits = 0;
    // Counts bleed effects set off by attacks. The killing blow must not raise one, as it would
    // fall on the module that has just changed hands.
    fight.enemy._onBleedOnAttack.Add(&next, [&] { ++effectHits; });
    fight.enemy.TakeDamage(95);
    fight.player._onSlashAttack.Raise(Torso);
    fight.Run(0.5f);
    EXPECT_EQ(effectHits, 0);

    BleedData tick;
    tick._damagePerTick = 3;
    fight.enemy._onBleedDamage.Raise(tick);
    fight.enemy._onStunActivate.Raise({});
    fight.Run(4);
    // One tick of 3 takes 40 down to 37. If the dead fighter's controller still listened to the
    // shared event as well, the tick would count twice and leave 34.
    EXPECT_EQ(Sparring::HealthOf(fight.enemy), 37);
    EXPECT_EQ(fight.enemy._combatAction, CombatActions::Stun);
}

TEST(Fight, ACriticalsTrailLastsThroughBothBlowsWhileAShotLeavesTheTrailAlone) {
    // The three flags tell whether the trail is on after the combo starts, after its first blow
    // and after its second. A player who is busy must not light it at any point, even though the
    // later events are still raised.
    const struct {
        const char* card;
        bool isBusy;
        bool afterStart, afterFirst, afterSecond;
    } cases[] = {{"Critical", false, true, true, false},
                 {"Critical", true, false, false, false},
                 {"BodyShot", false, false, false, false}};
    for (const auto [card, isBusy, afterStart, afterFirst, afterSecond] : cases) {
        SCOPED_TRACE(fmt::format("{}{}", card, isBusy ? ", busy" : ""));
        Sparring fight;
        const WeaponTrail& trail = *fight.Player().Owner().GetInChildren<WeaponTrail>();
        ComboCard& drawn = Assets::Load<ComboCard>(std::string("combat/Cards/") + card);
        // Sets the card's identity and action by hand, which the enter event relies on, so no card
        // has to be drawn.
        fight.player._comboID = drawn.ID();
        fight.player._comboAction = drawn._action;
        if (isBusy) fight.player._combatAction = CombatActions::Stun;
        // The three events follow each other without a frame between them, so the trail is judged
        // by the handlers alone and not by the timing of a clip.
        fight.player._onComboEnter.Raise();
        EXPECT_EQ(trail.emitting, afterStart);
        fight.player._onComboAttack.Raise();
        EXPECT_EQ(trail.emitting, afterFirst);
        fight.player._onComboAttackSecondHit.Raise();
        EXPECT_EQ(trail.emitting, afterSecond);
    }
}

TEST(Fight, AFighterWithoutWeaponsToShowStillFightsAndShoots) {
    Sparring fight;
    fight.Player().Owner().Get<PlayerEquipItemsVisual>()->Destroy();
    fight.Enemy().Owner().Get<EnemyEquipItemsVisual>()->Destroy();
    // Lets a frame pass without the visuals before the shot, so the fight goes on with them
    // already gone.
    fight.Frames();
    ComboCard& shot = Assets::Load<ComboCard>("combat/Cards/BodyShot");
    fight.player._comboID = shot.ID();
    fight.player._comboAction = shot._action;
    fight.player._onComboEnter.Raise();
    fight.Run(2);
    EXPECT_LT(Sparring::HealthOf(fight.enemy), 100);
    EXPECT_EQ(fight.player._combatAction, CombatActions::Idle);
    fight.Player().EndCombat();
    fight.Run(3);
    // Ending the combat leaves the player in `Stun` and not in `Idle`, which keeps him from acting
    // after the fight.
    EXPECT_EQ(fight.player._combatAction, CombatActions::Stun);
}

TEST(Fight, AStepIsJudgedFromWhereTheFighterStandsAndACrippleShowsHalfAWalk) {
    Sparring fight;
    const BattleModule& battle = *fight.Player()._battleModule;
    const float leftmost = battle._borders.at(Direction::Left) - fight.player._leftBorderOffset;
    // The two limits treat equality differently. At x = 0 the gap is exactly the smallest allowed
    // and a step forward is refused, while exactly at `leftmost` a step outward is still accepted
    // and only 0.01 beyond it is refused. Turning back inward works even from there.
    const struct {
        float x, input;
        bool isCrippled;
        float shown;
    } cases[] = {{0, 1, false, 0},
                 {-0.01f, 1, false, 1},
                 {-0.01f, 1, true, 0.5f},
                 {0, -1, true, -0.5f},
                 {leftmost, -1, false, -1},
                 {leftmost - 0.01f, -1, false, 0},
                 {leftmost - 0.01f, 1, false, 1},
                 {-0.01f, 0, false, 0}};
    for (const auto [x, input, isCrippled, shown] : cases) {
        SCOPED_TRACE(fmt::format("at {} toward {}{}", x, input, isCrippled ? ", crippled" : ""));
        // The cases share one fight and `Execute` changes its state, so whatever the decision
        // depends on is set again each time.
        fight.player._gameSection = GameViewSection::Combat;
        fight.player._combatAction = CombatActions::Idle;
        fight.player._position.x = x;
        // Puts the enemy at the smallest allowed distance from x = 0, so a player at -0.01 has a
        // centimetre of room left.
        fight.enemy._position.x = battle._minDistanceBetweenFighters;
        fight.player._isCrippled = isCrippled;
        MoveHorizontalAction().Execute(fight.Player(), input);
        EXPECT_EQ(fight.Player()._animatorVelocity, shown);
        // The body must move exactly when the animator shows a walk, so a refused step cannot
        // leave the fighter sliding or walking on the spot.
        EXPECT_EQ(fight.Player()._body->velocity.x != 0, shown != 0);
        EXPECT_EQ(fight.player._combatAction, shown != 0 ? CombatActions::Move : CombatActions::Idle);
    }
}

TEST(Fight, EndingTheCombatDropsAHeldGuardFirst) {
    Sparring fight;
    fight.player._onParryEnter.Raise();
    const Animator& animator = *fight.Player()._animator;
    // An assertion, because the weight of 0 checked below would prove nothing if the guard had not
    // gone up.
    ASSERT_EQ(animator.LayerWeight("UpperBody"), 1);
    fight.Player().EndCombat();
    // No frame has passed since `EndCombat`, so the call itself must clear the guard in the module
    // and in the animator before it stuns the player.
    EXPECT_FALSE(fight.player._isInParryHold);
    EXPECT_FALSE(fight.player._parryThresholdStarted);
    EXPECT_FALSE(animator.GetBool(FighterParameters::ParryHold));
    EXPECT_EQ(animator.LayerWeight("UpperBody"), 0);
    EXPECT_EQ(fight.player._combatAction, CombatActions::Stun);
    EXPECT_TRUE(animator.GetBool(FighterParameters::CombatEnded));
}

TEST(Fight, TheEnemysGuardGoesUpWhateverHeIsDoingAndShowsOnlyOnTheUpperBody) {
    // The guard must take over from an attack and from a hit reaction just as from rest.
    for (const CombatActions action : {CombatActions::Attack, CombatActions::TakeDamage, CombatActions::Idle}) {
        Sparring fight;
        fight.enemy._combatAction = action;
        AIParryAction().Execute(fight.Enemy());
        const Animator& animator = *fight.Enemy()._animator;
        EXPECT_EQ(fight.enemy._combatAction, CombatActions::ParryHold) << EnumName(action);
        EXPECT_TRUE(fight.enemy._isInParryHold);
        // The animator's flag stays off although the module holds the guard: the pose comes from
        // the weight of the upper body layer alone.
        EXPECT_FALSE(animator.GetBool(FighterParameters::ParryHold));
        EXPECT_EQ(animator.LayerWeight("UpperBody"), 1);
        AIParryExit().Execute(fight.Enemy());
        // Leaving the guard goes to `Idle` whatever action it replaced; the interrupted one is not
        // resumed.
        EXPECT_EQ(fight.enemy._combatAction, CombatActions::Idle);
        EXPECT_EQ(animator.LayerWeight("UpperBody"), 0);
    }
}

}  // namespace
}  // namespace Velmora
