/*
 * Fills the player's numbers from her equipped items and the global balance, and lessens incoming
 * damage by her total defence.
 */
#include "beatemup/combat/rules/PlayerCharacterData.h"

#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

int PlayerCharacterData::GetRangedDamage() const {
    // Without a gun the ranged damage is 0.
    return _gunItem ? _gunItem->Strength() : 0;
}

void PlayerCharacterData::GetItems() {
    const EquipmentManager& equipment = ShipModule::Current()._equipmentManager;
    _swordItem = equipment.EquippedSword();
    _gunItem = equipment.EquippedGun();
    _suitItem = equipment.EquippedSuit();
    _hatItem = equipment.EquippedHat();
}

void PlayerCharacterData::SetStats() {
    const BeatemupGlobalStats& balance = BeatemupGlobalStats::Instance();
    // An empty hat or suit slot adds nothing, leaving just the base armour.
    const int wornArmor = (_hatItem ? _hatItem->Strength() : 0) + (_suitItem ? _suitItem->Strength() : 0);
    _finalStats = {._health = balance._health, ._damage = SwordDamage(), ._defense = balance._baseArmor + wornArmor};
    // The fight drains this copy, which starts full, and not the balance's own stamina.
    _stamina = balance._playerStamina.DeepCopy();
    _attackEffectResistances = balance._playerEffectResistances;
    _armorReduction = balance._playerArmorReduction;
}

float PlayerCharacterData::DamageReduceByArmor(int damageTaken, AttackType, AttackPosition) const {
    const float defense = static_cast<float>(_finalStats._defense) / static_cast<float>(_armorReduction._maxDefense);
    const float mostRemoved = static_cast<float>(_armorReduction._maxDamageReductionPercentage) / 100;
    // The height of the hit plays no part. With defence 50 of 100 and at most 60 percent removed,
    // 20 damage becomes (1 - 0.5 * 0.6) * 20 = 14.
    return static_cast<float>(RoundHalfEven((1 - defense * mostRemoved) * static_cast<float>(damageTaken)));
}

}  // namespace Velmora
