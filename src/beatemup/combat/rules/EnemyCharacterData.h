#pragma once

#include "beatemup/combat/rules/AIAttackSpamLearning.h"
#include "beatemup/combat/rules/BeatemupGlobalStats.h"
#include "beatemup/combat/rules/CharacterDataModel.h"
#include "beatemup/combat/rules/EnemySpawn.h"

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora {

/// The numbers of the enemy who is fighting now.
class EnemyCharacterData final : public CharacterDataModel {
public:
    /// Says who fights next, and hands the AI's gates to his personality. Call it before enabling his controller.
    void InitializeSpawnValues(const EnemySpawn& enemySpawn);
    const Sprite* GetPortrait() const;

    using CharacterDataModel::TakeDamage;
    void TakeDamage(int damage, AttackType type, AttackPosition position) override;
    bool HasArmor(AttackPosition position) const override;

    /// A copy: what he learns in the fight is not kept in the level.
    EnemySpawn _enemySpawn;
    EnemyArmorParts _armorParts;

private:
    void GetItems() override;
    void SetStats() override;
    float DamageReduceByArmor(int damageTaken, AttackType type, AttackPosition position) const override;
    void PlayArmorSound(AttackType type, AttackPosition position) const;
};

}  // namespace Velmora
