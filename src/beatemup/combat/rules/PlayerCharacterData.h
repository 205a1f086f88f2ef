/*
 * Declares the player's side of the character data: the items she has on, and her own copies of
 * the armour and stamina settings.
 */
#pragma once

#include "beatemup/combat/rules/BeatemupGlobalStats.h"
#include "beatemup/combat/rules/CharacterDataModel.h"

namespace Velmora {

class GunItem;
class HatItem;
class SuitItem;

/// The player's numbers, from what she wears as the level starts.
class PlayerCharacterData final : public CharacterDataModel {
public:
    int GetRangedDamage() const;

    // Null while nothing is worn in that slot, so check before use.
    const HatItem* _hatItem = nullptr;
    const SuitItem* _suitItem = nullptr;
    const GunItem* _gunItem = nullptr;
    PlayerArmorReduction _armorReduction;
    // PlayerModule::Stamina hands out a reference to this, so changes made through it land here.
    Stamina _stamina;

private:
    void GetItems() override;
    void SetStats() override;
    float DamageReduceByArmor(int damageTaken, AttackType type, AttackPosition position) const override;
};

}  // namespace Velmora
