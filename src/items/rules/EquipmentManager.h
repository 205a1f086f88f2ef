#pragma once

#include "items/rules/InventorySaveData.h"

namespace Velmora {

enum class EquipmentStatType;
class GunItem;
class HatItem;
class Item;
class SuitItem;
class SwordItem;

/// What the captain wears, and what it is worth in a fight, at the forge and at sea.
class EquipmentManager {
public:
    /// As the argument of a bonus, asks for its percentage instead of an amount.
    static constexpr int kAsPercentage = -1;

    HatItem* EquippedHat() const;
    SuitItem* EquippedSuit() const;
    SwordItem* EquippedSword() const;
    GunItem* EquippedGun() const;
    /// Wears the item in place of the one of its kind, and saves the game.
    void Equip(const Item* itemToEquip);
    bool IsEquippedItem(const Item* itemToEquip) const;

    int GetTotalMeleeDamage() const;
    int GetTotalRangeDamage() const;
    int GetTotalArmor() const;
    /// The damage of one whole bleed, and the seconds of one stun or cripple, as a fight applies them.
    int GetTotalBleed() const;
    int GetTotalStun() const;
    int GetTotalCripple() const;
    int GetTotalEquipmentStat(EquipmentStatType type) const;

    // A bonus is an amount for the caller to add or subtract, never a new total.
    int BonusChestGold(int currentGold) const { return LuckGold(currentGold); }
    int BonusDebrisGold(int currentGold) const { return LuckGold(currentGold); }
    int BonusPirateEncounterGold(int currentGold) const { return LuckGold(currentGold); }
    int BonusCraftingGold(int currentGold) const { return CharismaGold(currentGold); }
    int BonusCostTravel(int currentGold) const { return CharismaGold(currentGold); }
    float BonusChanceToAvoidPirates(int currentChance) const { return SeamanshipChance(currentChance); }
    float BonusChanceToAvoidStorm(int currentChance) const { return SeamanshipChance(currentChance); }
    float BonusChanceToEncounterDebris(int currentChance) const { return SeamanshipChance(currentChance); }

    /// Throws an `Error` for a saved id that does not exist.
    static void Validate(const EquippedItemIDs& ids);

    VELMORA_FIELDS(_luckPointPercentage, _charismaPointPercentage, _seamanshipPointPercentage)

    EquippedItemIDs _equippedItemIDs;
    int _luckPointPercentage = 5;
    int _charismaPointPercentage = 5;
    int _seamanshipPointPercentage = 5;

private:
    int LuckGold(int gold) const;
    int CharismaGold(int gold) const;
    float SeamanshipChance(int chance) const;
};

}  // namespace Velmora
