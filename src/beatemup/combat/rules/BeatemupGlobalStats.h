#pragma once

#include <vector>

#include "beatemup/combat/rules/EnemyArmor.h"
#include "beatemup/combat/rules/Stamina.h"
#include "beatemup/combat/rules/SwordEffects.h"
#include "foundation/base/Singleton.h"

namespace Velmora {

/// A defence of `_maxDefense` takes `_maxDamageReductionPercentage` off a hit, and less takes off less in proportion.
struct PlayerArmorReduction {
    VELMORA_FIELDS(_maxDefense, _maxDamageReductionPercentage)

    int _maxDefense = 37;
    int _maxDamageReductionPercentage = 90;
};

/// The balance of every sword fight.
class BeatemupGlobalStats final : public Singleton_SO<BeatemupGlobalStats> {
public:
    float GetStaminaCostForAttack(AttackType attackType) const {
        return attackType == AttackType::Slash ? _slashAttackCost : _thrustAttackCost;
    }
    /// The first set of armour for this enemy's model, or null.
    const EnemyArmorData* ExtractArmorStats(const EnemySpawn& enemySpawn) const;

    VELMORA_FIELDS(_playerEffectResistances, _playerStamina, _health, _baseArmor, _playerArmorReduction,
                   _slashAttackCost, _thrustAttackCost, _enemiesArmored, _swordEffectStats, _swordAttackModifiers)

    AttackEffectResistances _playerEffectResistances;
    Stamina _playerStamina;
    int _health = 30;
    /// The captain's defence without hat or suit.
    int _baseArmor = 0;
    PlayerArmorReduction _playerArmorReduction;
    float _slashAttackCost = 10;
    float _thrustAttackCost = 10;
    std::vector<EnemyArmorData> _enemiesArmored;
    SpecialAbilityData _swordEffectStats;
    AttackModifiers _swordAttackModifiers;
};

}  // namespace Velmora
