/*
 * Gives the enemy blackboard typed access to his data and passes armour questions and wear on to
 * it.
 */
#include "beatemup/combat/rules/EnemyModule.h"

#include "beatemup/combat/rules/EnemyCharacterData.h"

namespace Velmora {

EnemyCharacterData& EnemyModule::EnemyData() const {
    return dynamic_cast<EnemyCharacterData&>(*_characterData);
}

bool EnemyModule::CanPerformAction() const {
    return CharacterModule::CanPerformAction() || _combatAction == CombatActions::Taunt || _canCancelAttack;
}

bool EnemyModule::HasArmor(AttackPosition position) const {
    return EnemyData().HasArmor(position);
}

void EnemyModule::DamageArmor(AttackPosition position, int damage) {
    EnemyData()._armorParts.Part(position).DamageArmorDurability(damage);
    // Raised after the durability has dropped, because ArmorComponent::Break asks HasArmor in
    // response to tell whether the piece has just broken.
    _onHitArmorBreak.Raise();
}

}  // namespace Velmora
