/*
 * Finds the armour that belongs to an enemy's model.
 */
#include "beatemup/combat/rules/BeatemupGlobalStats.h"

#include "beatemup/combat/rules/EnemySpawn.h"

namespace Velmora {

const EnemyArmorData* BeatemupGlobalStats::ExtractArmorStats(const EnemySpawn& enemySpawn) const {
    for (const EnemyArmorData& set : _enemiesArmored) {
        const bool fits = enemySpawn._type == EnemyType::Pirate ? set._pirateType == enemySpawn._pirateType
                                                                : set._colonistType == enemySpawn._colonistType;
        // A set carries a pirate and a colonist model, so the type must match too. The pointer
        // leads into `_enemiesArmored` and lasts only while that list is unchanged.
        if (fits && set._enemyType == enemySpawn._type) return &set;
    }
    return nullptr;
}

}  // namespace Velmora
