/*
 * Holds the data of the enemy now fighting, filled from a copy of his spawn record. The record
 * supplies his sword, health, resistances and armour flags, and its learning is updated as he is
 * hit. Armour decides both the sound of a hit and, for some enemies, how much damage gets through.
 */
#include "beatemup/combat/rules/EnemyCharacterData.h"

#include "beatemup/combat/rules/AIBehaviorModel.h"
#include "beatemup/combat/rules/CombatSounds.h"
#include "beatemup/level/rules/QuestManager.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void EnemyCharacterData::InitializeSpawnValues(const EnemySpawn& enemySpawn) {
    _enemySpawn = enemySpawn;
    const AIBehaviorModel* personality = _enemySpawn._AIBehavior;
    // Without a personality the learning stays as it came with the spawn record, and the gates are
    // not set up again.
    if (!personality) return;
    _enemySpawn._spamLearning = personality->_spamLearning.DeepCopy();
    personality->InitializeDecisionsPercentageWithBehavior();
}

const Sprite* EnemyCharacterData::GetPortrait() const {
    const QuestManager& quests = *ShipModule::Current()._questManager;
    return _enemySpawn._type == EnemyType::Colonist ? quests.GetEnemyPortrait(_enemySpawn._colonistType)
                                                    : quests.GetEnemyPortrait(_enemySpawn._pirateType);
}

void EnemyCharacterData::TakeDamage(int damage, AttackType type, AttackPosition position) {
    CharacterDataModel::TakeDamage(damage, type, position);
    // Registered whatever the damage was; ParryDecisionPercentage later turns these heights into a
    // bonus for blocking.
    _enemySpawn._spamLearning.RegisterAttackPosition(position);
}

bool EnemyCharacterData::HasArmor(AttackPosition position) const {
    return _armorParts.Part(position).HasArmor();
}

void EnemyCharacterData::GetItems() {
    _swordItem = ShipModule::Current()._inventory._itemsDataBase.ExtractSwordItemWithEnum(_enemySpawn._equippedSword);
}

void EnemyCharacterData::SetStats() {
    _finalStats = {._health = _enemySpawn._health, ._damage = SwordDamage()};
    // The set belongs to the whole model, so Copy also needs the spawn's flags to drop the pieces
    // he does not wear.
    _armorParts.Copy(BeatemupGlobalStats::Instance().ExtractArmorStats(_enemySpawn), _enemySpawn);
    _attackEffectResistances = _enemySpawn._attackEffectResistances;
}

float EnemyCharacterData::DamageReduceByArmor(int damageTaken, AttackType type, AttackPosition position) const {
    const auto damage = static_cast<float>(damageTaken);
    // Must come before DamageReduced, which returns 0 for a missing or broken piece and would
    // cancel the hit.
    if (!HasArmor(position)) return damage;
    PlayArmorSound(type, position);
    // The sound has already played, so a piece can ring while the full damage still goes through.
    return _enemySpawn.ArmoredEnemy() ? _armorParts.Part(position).DamageReduced(damage) : damage;
}

/// Colonists wear steel. Pirates wear planks, and nothing on the head that rings.
void EnemyCharacterData::PlayArmorSound(AttackType type, AttackPosition position) const {
    // For wood, std::min caps the attack type at Thrust, so a type ordered after it sounds like a
    // thrust.
    if (_enemySpawn._type == EnemyType::Colonist)
        PlayAttackSound(SFXSounds::SwordAttack_Hit_Metal_Slash, type);
    else if (position == AttackPosition::Head)
        PlayAttackSound(SFXSounds::SwordAttack_Hit_Body_Slash, type);
    else
        PlayAttackSound(SFXSounds::SwordAttack_Hit_Wood_Slash, std::min(type, AttackType::Thrust));
}

}  // namespace Velmora
