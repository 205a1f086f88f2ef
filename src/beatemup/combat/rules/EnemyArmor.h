#pragma once

#include "beatemup/combat/rules/CombatIds.h"
#include "engine/data/Fields.h"

namespace Velmora {

struct EnemyArmorData;
struct EnemySpawn;

/// A piece of armour, which only gunshots wear down.
struct EnemyArmorPart {
    bool HasArmor() const { return _hitDurability > 0 && _reductionDamage > 0; }
    /// What gets through the piece. 0 once it is broken, so ask `HasArmor` first.
    float DamageReduced(float damage) const;
    void DamageArmorDurability(int damageToDurability);

    VELMORA_FIELDS(_reductionDamage, _hitDurability)

    int _reductionDamage = 0;  // percent
    int _hitDurability = 0;
};

struct EnemyArmorParts {
    EnemyArmorPart& Part(AttackPosition position);
    EnemyArmorPart Part(AttackPosition position) const { return EnemyArmorParts(*this).Part(position); }
    /// Becomes those pieces of a model's set that this enemy wears; none if the model has no set.
    void Copy(const EnemyArmorData* stats, const EnemySpawn& enemySpawn);

    VELMORA_FIELDS(_legsArmor, _bodyArmor, _headArmor)

    EnemyArmorPart _legsArmor;
    EnemyArmorPart _bodyArmor;
    EnemyArmorPart _headArmor;
};

/// The full set of armour of one enemy model.
struct EnemyArmorData {
    VELMORA_FIELDS(_enemyType, _pirateType, _colonistType, _armorParts)

    EnemyType _enemyType = EnemyType::Pirate;
    PirateType _pirateType = PirateType::Pirate_a1;
    ColonistType _colonistType = ColonistType::Colonist_a1;
    EnemyArmorParts _armorParts;
};

}  // namespace Velmora
