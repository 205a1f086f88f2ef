/*
 * Plays fights through the real controls and displays, with queued key and finger events in place
 * of a person. An event takes a frame to send, after which the tests read the fighter's animation
 * state, the time scale or the widgets. Some tests set stamina, actions or effects directly to
 * reach a situation quickly, then go on with input. Most cases start a new match, because the
 * gauge, health and time scale carry over within one.
 */
#include <gtest/gtest.h>

#include "Sparring.h"
#include "beatemup/combat/controls/ComboDrawingMode.h"
#include "beatemup/combat/controls/PlayerCombatUI.h"
#include "beatemup/combat/rules/ComboCard.h"
#include "beatemup/level/flow/GameInterfaceConfig.h"
#include "engine/character/Health.h"
#include "engine/data/Content.h"
#include "engine/gesture/GesturePattern.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

using Kind = InputEvent::Kind;

// A piece of JSON for the enemy's spawn; the comma at its end lets more fields follow it.
constexpr const char* kArmouredBoss = R"("pirateType": "Pirate_boss_1", "torsoArmorAvailable": true,)";

/// A sparring match with the real controls and displays. The first combo's tutorial has filled the gauge.
class Bout : public Sparring {
public:
    // The cards are dealt before the controls and displays are created, and the view event is
    // raised once those exist to hear it. The frames after it let them start before a test sends
    // input.
    explicit Bout(const std::string& enemySpawn = "") : Sparring(1.6f, enemySpawn) {
        player._comboCards = {&Card("BodyShot"), &Card("Critical")};
        for (const char* name : {"fighters/Controls", "fighters/Hud"}) Instantiate(&Resource<Template>(name));
        GameInterfaceConfig::_onBeatemupViewUpdate->Raise(true);
        Frames(3);
    }

    static ComboCard& Card(const std::string& name) { return Assets::Load<ComboCard>("combat/Cards/" + name); }

    // Running a frame per event keeps a press and its release apart, so even a hold of 0 seconds
    // is seen as down and then up.
    void Send(InputEvent event) {
        Input::Queue(std::move(event));
        Frames();
    }
    void Down(const std::string& key) { Send({.kind = Kind::KeyDown, .text = key}); }
    void Up(const std::string& key) { Send({.kind = Kind::KeyUp, .text = key}); }
    void Hold(const std::string& key, float seconds = 0) {
        Down(key);
        Run(seconds);
        Up(key);
    }

    // The stroke must have at least one point, as its first and last are read without a check. E
    // opens the drawing mode first; the finger then goes down, visits the points and lifts, one
    // frame for each event.
    void DrawCombo(const Stroke& stroke) {
        Hold("E");
        Send({Kind::FingerDown, 0, stroke.front()});
        for (const Vec2 point : stroke) Send({Kind::FingerMove, 0, point});
        Send({Kind::FingerUp, 0, stroke.back()});
    }
    // Only the first stroke of the fitted pattern is drawn.
    void DrawCard(const std::string& name) {
        DrawCombo(Card(name)._pattern->FittedInto({{500, 300}, {740, 540}}).front());
    }
};

TEST(CombatControls, ATapSlashesAndAHoldThrustsAsSoonAsItIsLetGo) {
    const struct {
        const char* key;
        float seconds;
        const char* state;
    } cases[] = {{"J", 0, "SlashLegs"}, {"K", 0.2f, "SlashTorso"}, {"L", 0.27f, "ThrustHead"}};
    Bout bout;
    for (const auto [key, seconds, state] : cases) {
        bout.Hold(key, seconds);
        EXPECT_EQ(Bout::StateOf(bout.Player()), state);
        bout.Run(1);
    }
}

TEST(CombatControls, ASecondAttackButtonIsIgnoredWhileOneIsHeld) {
    Bout bout;
    bout.Down("L");
    // K goes down and up while L is held, and neither event may start an attack or take L's press
    // away. L has then been down for only a few frames, so its release is a slash.
    bout.Hold("K");
    EXPECT_EQ(bout.player._combatAction, CombatActions::Idle);
    bout.Up("L");
    EXPECT_EQ(Bout::StateOf(bout.Player()), "SlashHead");
}

TEST(CombatControls, AnAttackAskedOfABusyFighterIsKeptForAQuarterOfASecond) {
    // The two waits lie on either side of the quarter second: after 0.2 the kept attack starts
    // once she is idle, after 0.3 it has lapsed.
    for (const auto [busyFor, action] : {std::pair(0.2f, CombatActions::Attack), {0.3f, CombatActions::Idle}}) {
        Bout bout;
        bout.player._combatAction = CombatActions::Stun;
        bout.Hold("J");
        bout.Run(busyFor);
        bout.player._combatAction = CombatActions::Idle;
        bout.Frames();
        EXPECT_EQ(bout.player._combatAction, action) << busyFor;
    }
}

TEST(CombatControls, RunningOutOfBreathRefusesAttacksButJamsNoButton) {
    Bout bout;
    bout.Down("L");
    // A stamina of 1 is too little for an attack but is not exhaustion, which begins at zero.
    bout.player.Stamina().SetCurrentStamina(1);
    bout.Frames();
    bout.Up("L");
    // Hidden by hand, so that only the refusal of J can bring it back.
    bout.Find("StaminaMessage").SetActive(false);
    bout.Hold("J");
    EXPECT_TRUE(bout.Find("StaminaMessage").IsActive());
    EXPECT_EQ(bout.player._combatAction, CombatActions::Idle);

    bout.Run(2);
    EXPECT_FALSE(bout.Find("StaminaMessage").IsActive());
    bout.Hold("J");
    EXPECT_EQ(Bout::StateOf(bout.Player()), "SlashLegs");
}

TEST(CombatControls, AHeldGuardRisesWhenSheIsFreeAndFallsWhenSheIsExhausted) {
    Bout bout;
    bout.Hold("J");
    // Space is not let go again in this test. The guard first waits for the slash to end, then
    // rises by itself.
    bout.Down("Space");
    EXPECT_FALSE(bout.player._isInParryHold);
    bout.Run(1);
    EXPECT_TRUE(bout.player._isInParryHold);

    bout.player.Stamina().SetCurrentStamina(0);
    bout.Frames();
    EXPECT_FALSE(bout.Get<Button>("Guard").interactable);
    // Six seconds restore enough stamina for the button, but the guard stays down although Space
    // is still held.
    bout.Run(6);
    EXPECT_TRUE(bout.Get<Button>("Guard").interactable);
    EXPECT_FALSE(bout.player._isInParryHold);
}

TEST(Combos, TheGaugeIsSpentByACardAndRefilledByFourHits) {
    Bout bout;
    bout.Card("Critical").SetRank(1, {._criticalLevels = {{._damageMultiplier = 301}}});
    bout.DrawCard("Critical");
    EXPECT_TRUE(ShipModule::Current()._finishedComboTutorial);
    bout.Run(4.5f);
    EXPECT_EQ(Bout::HealthOf(bout.enemy), 70);
    for (int hit = 0; hit < 4; ++hit) {
        // Checked before the hit, so the gauge is shown to be still short after three hits and
        // full only after the fourth.
        EXPECT_FALSE(bout.Get<Button>("ComboButton").interactable) << hit;
        bout.Hold("J");
        bout.Run(1);
    }
    EXPECT_TRUE(bout.Get<Button>("ComboButton").interactable);
}

TEST(Combos, AShotBreaksArmourBeforeItHurts) {
    for (const int durabilityBreak : {1, 2}) {
        Bout bout(kArmouredBoss);
        // Raised before the sprite is read, so that the picture kept for comparison shows this
        // enemy in armour.
        bout.enemy._onResetUI.Raise();
        const Sprite* const armoured = bout.Get<Image>("TorsoAttack").GetSprite();
        const auto gun = static_cast<float>(bout.player.PlayerData().GetRangedDamage());
        ASSERT_GT(gun, 0);
        bout.Card("BodyShot").SetRank(1, {._gunshotLevels = {{"", durabilityBreak, 200}}});
        bout.DrawCard("BodyShot");
        bout.Run(3);
        // The shot's 200 means twice the gun's damage. Armour that loses 1 durability holds and
        // halves that back to the gun's plain damage; armour that loses 2 is gone, and the full
        // double lands.
        const bool holds = durabilityBreak == 1;
        EXPECT_EQ(100 - Bout::HealthOf(bout.enemy), holds ? gun : 2 * gun);
        EXPECT_EQ(bout.Get<Image>("TorsoAttack").GetSprite() == armoured, holds);
    }
}

TEST(Combos, AFailedDrawingKeepsTheGaugeAndItsWaitUndoesNoPause) {
    const struct {
        bool pauses, destroysControls;
        float scale;
    } cases[] = {{false, false, 1}, {true, false, 0}, {false, true, 1}, {true, true, 0}};
    for (const auto [pauses, destroysControls, scale] : cases) {
        Bout bout;
        // A stroke of a single point matches no card, so the drawing fails.
        bout.DrawCombo({{640, 400}});
        bout.Run(2.5f);
        // The slow motion is still running here, so the pause or the destruction falls within the
        // wait. Afterwards a pause must keep its 0, and without one the scale must return to 1,
        // even when the controls that slowed it are gone.
        EXPECT_EQ(Time::Scale(), 0.25f);
        if (pauses) Time::SetScale(0);
        if (destroysControls) bout.Find("Controls").Destroy();
        bout.Run(destroysControls ? 0.1f : 1);
        EXPECT_EQ(Time::Scale(), scale);
        EXPECT_TRUE(bout.player._canStartCombo);
    }
}

TEST(CombatHud, CountsHitsTowardAStunAndEndsItEvenExactlyOnTime) {
    Bout bout;
    // One hit of charge and one of resistance make two hits for a stun: the first only colours the
    // indicator, the second stuns.
    bout.enemy._characterData->_attackEffectResistances._stunHitsResist = 1;
    StunData stun;
    stun._numberOfHitsCharge = 1;
    // The stun lasts exactly one frame, so its time reaches zero without going below it, and that
    // must already end it.
    stun._duration = Time::Delta();
    bout.enemy._onStunOnAttack.Raise(stun);
    EXPECT_FALSE(bout.enemy._isStunned);
    EXPECT_NE(bout.Get<Image>("EnemyStats/HeadIndicator").color, kWhite);
    bout.enemy._onStunOnAttack.Raise(stun);
    EXPECT_TRUE(bout.enemy._isStunned);
    bout.Frames();
    EXPECT_FALSE(bout.enemy._isStunned);
}

TEST(CombatControls, AttackKindsSwitchedOffFromOutsideTurnHoldsIntoTapsAndTapsIntoNothing) {
    // With thrusts off, even half a second's hold slashes. With slashes off, a tap leaves the
    // fighter in her stance and a long hold still thrusts.
    const struct {
        bool allowsSlash, allowsThrust;
        const char* key;
        float seconds;
        const char* state;
    } cases[] = {{true, false, "L", 0.5f, "SlashHead"},
                 {false, true, "J", 0, "Stance"},
                 {false, true, "K", 0.3f, "ThrustTorso"}};
    for (const auto [allowsSlash, allowsThrust, key, seconds, state] : cases) {
        Bout bout;
        auto& controls = bout.Get<PlayerCombatUI>("Controls");
        controls.StAllowSlash(allowsSlash);
        controls.SetAllowThrust(allowsThrust);
        bout.Hold(key, seconds);
        bout.Frames();
        EXPECT_EQ(Bout::StateOf(bout.Player()), state) << key;
    }
}

TEST(CombatControls, SwitchingTheControlsOffEndsTheDrawingModesSlowMotion) {
    Bout bout;
    bout.Hold("E");
    EXPECT_EQ(Time::Scale(), 0.25f);
    // No frame runs before the checks, so switching off must itself restore the time scale and
    // close the drawing mode.
    bout.Get<PlayerCombatUI>("Controls").SetEnabled(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(bout.Get<ComboDrawingMode>("Combo")._isComboUIActive);
}

TEST(CombatHud, RoundsItsPercentageHalfUpAndPicksTheBarByStrictThresholds) {
    // 25 of 200 is 12.5% and shows as 13%. Exactly 75% is still brass and 75.5% is green; exactly
    // 25% is still red.
    const struct {
        float health;
        int maximum;
        const char* text;
        const char* sprite;
    } cases[] = {{150, 200, "75%", "theme/FillBrass"},   {151, 200, "76%", "theme/FillGreen"},
                 {50, 200, "25%", "theme/FillRed"},      {25, 200, "13%", "theme/FillRed"},
                 {66.6f, 100, "67%", "theme/FillBrass"}, {33.4f, 100, "33%", "theme/FillBrass"}};
    Bout bout;
    Health& health = *bout.Enemy().Owner().Get<Health>();
    for (const auto [current, maximum, text, sprite] : cases) {
        health._maxHealth = maximum;
        health.ChangeHealth(current);
        // Raised by hand because the widgets are read without a frame in between.
        bout.enemy._onTakeDamageUIUpdate.Raise();
        EXPECT_EQ(bout.Get<Label>("EnemyStats/Percent").Text(), text) << current << " of " << maximum;
        EXPECT_EQ(bout.Get<Image>("EnemyStats/Left").GetSprite(), &Resource<Sprite>(sprite)) << current;
    }
}

TEST(CombatHud, ShowsWhatWasLostAndStartsOverForTheNextEnemy) {
    Bout bout;
    bout.enemy.TakeDamage(25);
    EXPECT_EQ(bout.Get<Label>("EnemyStats/Percent").Text(), "75%");
    EXPECT_NE(bout.Get<Image>("EnemyStats/Sky").GetSprite(), bout.Get<Image>("PlayerStats/Sky").GetSprite());
    // This bar trails the number: it is still full right after the hit and comes down to 0.75
    // within two seconds.
    EXPECT_EQ(bout.Get<Image>("EnemyStats/Lost").fillAmount, 1);
    bout.Run(2);
    EXPECT_EQ(bout.Get<Image>("EnemyStats/Lost").fillAmount, 0.75f);
    bout.enemy._onResetUI.Raise();
    EXPECT_EQ(bout.Get<Label>("EnemyStats/Percent").Text(), "100%");
}

}  // namespace
}  // namespace Velmora
