/*
 * Works out the damage of a sword blow and takes it off the victim's health. MeleeAttack goes
 * through the target's CharacterModule, which calls the victim's own TakeDamage here, where armour
 * is applied, and then VerifyIfDead.
 */
#include "beatemup/combat/rules/CharacterDataModel.h"

#include "beatemup/combat/rules/CharacterModule.h"
#include "beatemup/combat/rules/CombatSounds.h"
#include "engine/character/Health.h"
#include "items/rules/EquipmentItem.h"

namespace Velmora {

// Items come first so that the stats can build on them: SwordDamage gives 0 while there is no
// sword.
void CharacterDataModel::LoadData() {
    GetItems();
    SetStats();
}

// Call it after LoadData, since the maximum comes from `_finalStats`. A null component leaves the
// former one in place.
void CharacterDataModel::LoadHealthController(Health* health) {
    if (!health) return;
    _healthController = health;
    health->_maxHealth = _finalStats._health;
    health->ChangeHealth(static_cast<float>(_finalStats._health));
}

float CharacterDataModel::GetCurrentHealth() const {
    return _healthController ? _healthController->Current() : 0;
}

int CharacterDataModel::GetMaxHealth() const {
    return _healthController ? _healthController->_maxHealth : _finalStats._health;
}

bool CharacterDataModel::IsMissingHealth() const {
    return GetCurrentHealth() < static_cast<float>(GetMaxHealth());
}

void CharacterDataModel::RegenCurrentHealth(int amount) {
    if (_healthController) _healthController->AddHealth(amount);
}

int CharacterDataModel::SwordDamage() const {
    return _swordItem ? _swordItem->Strength() : 0;
}

void CharacterDataModel::MeleeAttack(CharacterModule& target, AttackType type, AttackPosition position,
                                     int multiplier) const {
    if (!_swordItem) return;
    const CharacterDataModel& victim = *target._characterData;
    const Health* const struck = victim._healthController;
    const float share = static_cast<float>(multiplier) / 100;
    // At 50 percent, a damage of 15 with a modifier of 1 gives 7.5, which is cut to 7 before the
    // victim's armour counts.
    target.TakeDamage(Truncate(share * static_cast<float>(_finalStats._damage) * _swordItem->_attackModifiers.at(type)),
                      type, position);

    // A killing blow may have brought the next enemy onto the blackboard, and he has not been touched.
    const bool isSameVictim = victim._healthController == struck;
    // Armour on the struck part holds back both the status effects and the sound of a body hit.
    if (isSameVictim && victim.HasArmor(position)) return;
    if (isSameVictim) _swordItem->ApplyAttackEffects(target, position);
    PlayAttackSound(SFXSounds::SwordAttack_Hit_Body_Slash, type);
}

void CharacterDataModel::TakeDamage(int damage, AttackType type, AttackPosition position) {
    TakeDamage(DamageReduceByArmor(damage, type, position));
}

void CharacterDataModel::TakeDamage(float damage) {
    // A reduction larger than the hit would give a negative number, and the floor of 0 keeps it
    // from reaching the health component.
    if (_healthController) _healthController->TakeDamage({.damageValue = std::max(0, Truncate(damage))});
}

// A fighter without a health component reads as 0 and so counts as dead. No earlier death is
// remembered here, so each call on a dead fighter raises both events again.
void CharacterDataModel::VerifyIfDead() {
    if (GetCurrentHealth() > 0) return;
    _onDeathStart.Raise();
    _onDeathChangeTarget.Raise();
}

}  // namespace Velmora
