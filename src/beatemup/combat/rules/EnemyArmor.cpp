/*
 * Works out what a piece of armour lets through, wears it down, and picks the pieces that one
 * enemy has.
 */
#include "beatemup/combat/rules/EnemyArmor.h"

#include "beatemup/combat/rules/EnemySpawn.h"

namespace Velmora {

float EnemyArmorPart::DamageReduced(float damage) const {
    // With 30 percent reduction, 20 damage becomes 20 - 0.3 * 20 = 14.
    return HasArmor() ? damage + static_cast<float>(_reductionDamage) / -100.0f * damage : 0;
}

void EnemyArmorPart::DamageArmorDurability(int damageToDurability) {
    // May end below zero, which HasArmor counts as broken just like zero.
    _hitDurability = HasArmor() ? _hitDurability - damageToDurability : 0;
}

EnemyArmorPart& EnemyArmorParts::Part(AttackPosition position) {
    if (position == AttackPosition::Legs) return _legsArmor;
    return position == AttackPosition::Torso ? _bodyArmor : _headArmor;
}

void EnemyArmorParts::Copy(const EnemyArmorData* stats, const EnemySpawn& enemySpawn) {
    *this = {};
    // The pieces were cleared above, so without a set nothing is left over from an earlier enemy.
    if (!stats) return;
    if (enemySpawn._legsArmorAvailable) _legsArmor = stats->_armorParts._legsArmor;
    if (enemySpawn._torsoArmorAvailable) _bodyArmor = stats->_armorParts._bodyArmor;
    if (enemySpawn._headArmorAvailable) _headArmor = stats->_armorParts._headArmor;
}

}  // namespace Velmora
