/*
 * Plays a fight through the on-screen controls, one decision a turn. Each turn notes what both
 * fighters are doing, decides from a note old enough to have been reacted to, and then runs a
 * frame. The two attacking styles share one held finger, which walks or guards, and lift it before
 * they tap or draw. After a combo or a fight the notes are dropped, so that nothing is decided
 * from before it.
 */
#include "dev/FightBot.h"

#include "beatemup/combat/combo/ComboActions.h"
#include "beatemup/combat/controls/AttackButton.h"
#include "beatemup/combat/controls/ComboDrawingMode.h"
#include "beatemup/combat/controls/PlayerCombatUI.h"
#include "beatemup/combat/rules/ComboCard.h"
#include "beatemup/combat/rules/EnemyModule.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "beatemup/combat/rules/Stamina.h"
#include "engine/gesture/GesturePattern.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace Velmora::Dev {
namespace {

constexpr float kReactionSeconds = 0.25f;
constexpr float kSlashReach = 1.66f;
constexpr float kLungeReach = 2.05f;
/// An attack from further off than this cannot land.
constexpr float kDanger = 2.4f;

Vec2 PointOn(const Component& control) {
    return control.Owner().Get<Widget>()->ScreenRect().Centre();
}

/// A shot at armour if there is any; otherwise the last card, which hits hardest.
const ComboCard& ChooseCard(const std::vector<ComboCard*>& cards, const std::array<bool, 3>& armor) {
    for (const ComboCard* card : cards)
        if (const auto* shot = dynamic_cast<const GunshotAction*>(card->_action))
            if (armor.at(static_cast<size_t>(shot->_shootPosition))) return *card;
    // Needs at least one card, as an empty list has no last one.
    return *cards.back();
}

}  // namespace

bool FightBot::IsFightOn() {
    const PlayerCombatUI* controls = FindComponent<PlayerCombatUI>();
    return controls && controls->_combatPanel->IsActiveInScene();
}

bool FightBot::Fight() {
    constexpr float kLongestFight = 300;
    const double deadline = Time::RealNow() + kLongestFight;
    const PlayerModule& player = *Ref(FindComponent<PlayerCombatUI>())->_playerModule;
    while (IsFightOn() && !player.IsDead()) {
        if (Time::RealNow() > deadline) throw Error("the fight does not end");
        Play();
    }
    LiftFingers();
    return !player.IsDead();
}

void FightBot::Play() {
    if (!_controls) _controls = FindComponent<PlayerCombatUI>();
    Look();
    // A copy, because drawing a combo empties the queue before the turn is over.
    const Glance seen = _glances.front();
    // Just after the queue was emptied its only glance is new, so about a quarter of a second of
    // frames passes with no decision.
    if (Time::RealNow() - seen.time >= kReactionSeconds) {
        if (_style == FightStyle::Sound) FightSoundly(seen);
        if (_style == FightStyle::Masher) Mash(seen);
    }
    _game.Frame();
}

void FightBot::LiftFingers() {
    Hold(nullptr);
    _glances.clear();
}

/// Afterwards the first glance is the newest that there has been time to react to.
void FightBot::Look() {
    const PlayerModule& player = *_controls->_playerModule;
    const EnemyModule& enemy = *_controls->_enemyModule;
    using enum AttackPosition;
    // With glances at 0, 0.1, 0.2, 0.3 and 0.4 s, the one at 0 goes, since 0.1 is already 0.3 s
    // old, and 0.1 stays first, since 0.2 is not yet old enough.
    _glances.push_back({.time = Time::RealNow(),
                        .own = player._combatAction,
                        .enemy = enemy._combatAction,
                        .distance = enemy._position.x - player._position.x,
                        .stamina = player.Stamina().CurrentStamina(),
                        .isComboReady = player._canStartCombo,
                        .armor = {enemy.HasArmor(Legs), enemy.HasArmor(Torso), enemy.HasArmor(Head)}});
    while (_glances.size() > 1 && Time::RealNow() - _glances[1].time >= kReactionSeconds) _glances.pop_front();
}

void FightBot::FightSoundly(const Glance& seen) {
    using enum CombatActions;
    constexpr float kReserve = 45, kLastBreath = 20;
    const bool isOpen = seen.enemy == AttackBlocked || seen.enemy == Stun || seen.enemy == Taunt;
    const bool isFree = Time::Now() >= _busyUntil && seen.own != Stun && seen.own != TakeDamage;
    // At 30 stamina it strikes a stunned enemy, which needs more than 20, but leaves a moving one,
    // which needs more than 45.
    const bool mayAttack = isFree && seen.stamina > (isOpen ? kLastBreath : kReserve) && seen.enemy != ParryHold;

    // The order is the priority: an attack within reach is blocked even when a combo is ready, and
    // a plain blow is considered after both. An open enemy at 1.8 is beyond a slash but within a
    // lunge, so it gets a thrust.
    if (seen.enemy == Dead)
        Hold(nullptr);
    else if (seen.enemy == Attack && seen.distance < kDanger)
        Hold(_controls->_block);
    else if (isFree && seen.isComboReady && seen.distance < kLungeReach && (seen.own == Idle || seen.own == Move))
        DrawCombo(seen);
    else if (mayAttack && (seen.distance < kSlashReach || (isOpen && seen.distance < kLungeReach)))
        Strike(seen, seen.distance >= kSlashReach || seen.enemy == Stun);
    else
        Hold(seen.distance >= kSlashReach ? _controls->_moveForward : nullptr);
}

void FightBot::Mash(const Glance& seen) {
    Hold(seen.distance >= kSlashReach ? _controls->_moveForward : nullptr);
    if (_held) return;
    _hand.Tap(PointOn(*_controls->_torsoAttack));
    _game.Wait(0.1f);
}

/// Goes round the heights, passing over armour unless there is nothing else.
void FightBot::Strike(const Glance& seen, bool isThrust) {
    constexpr float kThrustHold = 0.27f, kAttackSeconds = 0.75f;
    const std::array buttons{_controls->_legAttack, _controls->_torsoAttack, _controls->_headAttack};
    // The fourth try is for an enemy armoured all over: from height 0 it goes 1, 2, 0, 1, so the
    // blow still moves on to the next height.
    for (int tries = 0; tries < 4; ++tries) {
        _height = (_height + 1) % buttons.size();
        if (!seen.armor.at(_height)) break;
    }
    Hold(nullptr);
    _hand.Tap(PointOn(*buttons.at(_height)), isThrust ? kThrustHold : 0);
    _busyUntil = Time::Now() + kAttackSeconds;
}

void FightBot::DrawCombo(const Glance& seen) {
    Hold(nullptr);
    const Ref<ComboDrawingMode> combo = _controls->_combo;
    _hand.Tap(PointOn(*combo->_comboButton));
    _game.Wait(kReactionSeconds);
    // Frames ran during the wait, so the fight may have gone, or the tap may not have opened the
    // drawing.
    if (!combo || !combo->_isComboUIActive) return;
    const GesturePattern& pattern = *ChooseCard(_controls->_playerModule->_comboCards, seen.armor)._pattern;
    _hand.Draw(pattern.FittedInto({Screen::Size() * 0.35f, Screen::Size() * 0.7f}).front());
    _game.WaitUntil([&] { return !combo || !combo->_isComboUIActive; }, 1);
    _glances.clear();
}

void FightBot::Hold(const Component* control) {
    // Asking for the same control again does nothing, so a turn may repeat its wish. A change
    // lifts the old finger first, and that takes frames of its own.
    if (control == _held) return;
    if (_held) _hand.Release(_finger);
    _held = control;
    if (control) _finger = _hand.Press(PointOn(*control));
}

}  // namespace Velmora::Dev
