/*
 * Weighs a level's enemies against the captain. `CaptainStrength` reads her current equipment, and
 * `AverageEnemyStrength` walks the level's spawn points. `EnemyShare` then compares damage with
 * damage and health with health, and averages the two.
 */
#include "town/rules/Difficulty.h"

#include "beatemup/combat/rules/BeatemupGlobalStats.h"
#include "beatemup/level/rules/QuestData.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

float ShareOf(float theirs, float ours) {
    // Equal values leave early, which also keeps two zeros from being divided.
    if (theirs == ours) return 0.5f;
    // The larger value is the divisor: 200 against 100 leads by 0.5 and gives 0.75, 50 against 100
    // gives 0.25.
    const float lead = theirs > ours ? 1 - ours / theirs : -(1 - theirs / ours);
    return (lead + 1) * 0.5f;
}

}  // namespace

FightingStrength CaptainStrength() {
    const EquipmentManager& worn = ShipModule::Current()._equipmentManager;
    const BeatemupGlobalStats& stats = BeatemupGlobalStats::Instance();
    const auto health = static_cast<float>(stats._health);
    const auto [maxDefense, maxReduction] = stats._playerArmorReduction;
    // Half the maximum defence at a maximum reduction of 50 turns 100 health into 125.
    const float armor = static_cast<float>(worn.GetTotalArmor()) / static_cast<float>(maxDefense);
    return {static_cast<float>(worn.GetTotalMeleeDamage()),
            health + armor * static_cast<float>(maxReduction) / 100 * health};
}

FightingStrength AverageEnemyStrength(const QuestData& quest) {
    const ItemDatabase& items = ShipModule::Current()._inventory._itemsDataBase;
    FightingStrength total;
    float count = 0;
    for (const EnemySpawnpointData& arena : quest._enemySpawnpoints._spawnpoints) {
        for (const EnemySpawn& enemy : arena._enemies) {
            total.damage += static_cast<float>(items.ExtractSwordItemWithEnum(enemy._equippedSword)->Strength());
            total.health += static_cast<float>(enemy._health);
            ++count;
        }
    }
    // Without enemies the sums are still zero, and dividing by the count is avoided.
    return count > 0 ? FightingStrength{total.damage / count, total.health / count} : total;
}

float EnemyShare(FightingStrength enemies, FightingStrength captain) {
    return (ShareOf(enemies.damage, captain.damage) + ShareOf(enemies.health, captain.health)) * 0.5f;
}

}  // namespace Velmora
