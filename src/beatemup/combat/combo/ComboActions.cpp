/*
 * Carries out the player's combo cards, a gunshot and a double slash. Each Execute checks that he
 * can act, hooks its damage to the combo events on his module and calls StartCombo, so the damage
 * falls when those events are raised and not at the start. ReleaseAction, hooked to the finishing
 * event, gives him back his freedom to act.
 */
#include "beatemup/combat/combo/ComboActions.h"

#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "beatemup/combat/rules/CombatSounds.h"
#include "beatemup/combat/rules/ComboCard.h"
#include "beatemup/combat/rules/EnemyCharacterData.h"
#include "beatemup/combat/rules/PlayerCharacterData.h"
#include "engine/character/Health.h"
#include "items/rules/EquipmentItem.h"

namespace Velmora {
namespace {

void ReleaseAction(PlayerCombatController& player) {
    PlayerModule& self = player.PlayerModule();
    self.Reset();
    self.Finish(CombatActions::Combo);
    player._animator->SetBool(FighterParameters::ComboAttack, false);
    self._onComboRelease.Raise();
}

void StartCombo(PlayerCombatController& player) {
    PlayerModule& self = player.PlayerModule();
    // The handler keeps a reference to the player, who must outlive it.
    self._onComboFinished.Set(&player, [&player] { ReleaseAction(player); });
    player.ShowAttack(self._attackType, self._attackPosition);
    player._animator->SetBool(FighterParameters::ComboAttack, true);
    player._animator->SetInt(FighterParameters::ComboAttackID, static_cast<int>(self._comboID));
    self._combatAction = CombatActions::Combo;
    self._isAttackingCombo = true;
}

// Picks the sound by armour first, then by enemy and height. An armoured head on anyone but a
// Colonist matches no branch and plays nothing here.
void PlayShotSound(EnemyType enemy, AttackPosition position, bool isArmored) {
    AudioManager& audio = AudioManager::Instance();
    if (!isArmored)
        audio.PlaySound(SFXSounds::Gunshot_Hit_Body);
    else if (enemy == EnemyType::Colonist)
        audio.PlaySound(SFXSounds::Gunshot_Hit_Metal);
    else if (position != AttackPosition::Head)
        audio.PlaySound(SFXSounds::Gunshot_Hit_Wood);
}

}  // namespace

void GunshotAction::Execute(PlayerCombatController& player) {
    PlayerModule& self = player.PlayerModule();
    if (!self.CanPerformAction()) return;
    self._onComboAttack.Set(&player, [this, &player] { RegisterDamage(player); });
    self._isInComboAttack = true;
    self._attackPosition = _shootPosition;
    StartCombo(player);
}

void GunshotAction::RegisterDamage(PlayerCombatController& player) const {
    PlayerModule& self = player.PlayerModule();
    EnemyModule& enemy = player.EnemyTarget();
    const GunshotBalanceData& level = _card->LevelData;
    const float share = static_cast<float>(level._damageMultiplier) / 100;
    // Ties go to the even number: a multiplier of 50 on a ranged damage of 5 gives 2.5 and so 2,
    // while 150 gives 7.5 and so 8.
    const int damage = RoundHalfEven(share * static_cast<float>(self.PlayerData().GetRangedDamage()));

    enemy._hitByAttackPosition = _shootPosition;
    enemy.DamageArmor(_shootPosition, level._durabilityBreak);
    // Asked after DamageArmor, so a piece that this shot has broken no longer counts: the shot
    // sounds like a hit on the body and the sword's effects can apply.
    const bool isArmored = enemy.HasArmor(_shootPosition);
    PlayShotSound(enemy.EnemyData()._enemySpawn._type, _shootPosition, isArmored);
    // Remembers who was shot before the damage is dealt. The pointer is just compared afterwards,
    // not followed.
    const Health* const victim = enemy._characterData->_healthController;
    enemy.TakeDamage(damage, self._attackType, _shootPosition);

    // A killing shot may have brought the next enemy onto the blackboard, and he has not been touched.
    if (enemy._characterData->_healthController == victim) {
        enemy._onTakeDamageComboEnter.Raise();
        const SwordItem* const sword = self.PlayerData()._swordItem;
        if (sword && !isArmored) sword->ApplyAttackEffects(enemy, _shootPosition);
    }
    // Lowered last, because RestartsReaction reads it to tell a combo's hit from a new attack.
    self._isInComboAttack = false;
}

void CriticalAction::Execute(PlayerCombatController& player) {
    PlayerModule& self = player.PlayerModule();
    EnemyModule& enemy = player.EnemyTarget();
    if (!self.CanPerformAction()) return;
    // Cleared after the check above, so a refused attempt leaves the marks of a running combo
    // alone.
    enemy._firstCriticalSlashHit = enemy._secondCriticalSlashHit = self._isInComboAttack = false;
    _firstSlash = _secondSlash = false;
    // Chosen once from the distance at the start; both slashes use it, even if the gap changes in
    // between.
    self._attackType =
        player._battleModule->IsInMinAttackRange(player) ? AttackType::Slash : AttackType::ThrustWithStep;
    // The captured names are references, so the handlers reach the modules themselves after
    // Execute has returned. The combo flag rises with the first slash and falls after the second,
    // which lets the enemy's reaction treat them as one combo.
    self._onComboAttack.Set(&player, [&] {
        _firstSlash = true;
        self._isInComboAttack = true;
        RegisterDamage(player, AttackPosition::Torso, enemy._firstCriticalSlashHit);
    });
    self._onComboAttackSecondHit.Set(&player, [&] {
        _secondSlash = true;
        RegisterDamage(player, AttackPosition::Head, enemy._secondCriticalSlashHit);
        self._isInComboAttack = false;
    });
    StartCombo(player);
}

void CriticalAction::RegisterDamage(PlayerCombatController& player, AttackPosition position,
                                    bool& hasHitConnected) const {
    PlayerModule& self = player.PlayerModule();
    EnemyModule& enemy = player.EnemyTarget();
    self._attackPosition = position;
    // Measured anew for each slash, so one can connect and the other miss. On a miss
    // hasHitConnected keeps its value.
    if (player._battleModule->IsInAttackRange(player)) {
        hasHitConnected = true;
        // An enemy already reeling from the first slash takes the second one's damage without
        // entering the reaction again.
        if (enemy._combatAction != CombatActions::TakeDamageCombo) enemy._onTakeDamageComboEnter.Raise();
        // Each slash carries half of the card's multiplier: 150 gives 75 for each.
        self.PlayerData().MeleeAttack(enemy, self._attackType, position, _card->LevelData._damageMultiplier / 2);
    }
    // The swing is heard and the release event raised whether or not the slash connected.
    PlayAttackSound(SFXSounds::SwordAttack_Hit_Air_Slash, self._attackType);
    self._onComboRelease.Raise();
}

}  // namespace Velmora
