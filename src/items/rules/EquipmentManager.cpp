/*
 * Keeps what is worn as ids and turns them into items through the current ship's catalogue
 * whenever a figure is asked for. `Equip` changes the ids and saves; the totals read strength,
 * effects and stat points from the items found, and the bonuses turn those points into percentages
 * or amounts. A current `ShipModule` is therefore needed for nearly everything but `Validate`.
 */
#include "items/rules/EquipmentManager.h"

#include <cstdint>

#include "foundation/save/Validation.h"
#include "foundation/services/PlayServices.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

namespace {

const ItemDatabase& Catalogue() {
    return ShipModule::Current()._inventory._itemsDataBase;
}

// Throws with the id's name instead of returning null, so callers can use the result unchecked.
SwordItem* RequireSword(Swords id) {
    SwordItem* const sword = Catalogue().ExtractSwordItemWithEnum(id);
    if (!sword) throw Error("the catalogue has no item {}", EnumName(id));
    return sword;
}

/// The ids with the item put on.
EquippedItemIDs Wearing(EquippedItemIDs ids, const Item* item) {
    // The item classes are final, so at most one cast succeeds and one slot changes. Null or an
    // item of another kind leaves the ids as they were.
    if (const auto* hat = dynamic_cast<const HatItem*>(item)) ids._hatSlot = hat->ID();
    if (const auto* suit = dynamic_cast<const SuitItem*>(item)) ids._suitSlot = suit->ID();
    if (const auto* sword = dynamic_cast<const SwordItem*>(item)) ids._swordSlot = sword->ID();
    if (const auto* gun = dynamic_cast<const GunItem*>(item)) ids._gunSlot = gun->ID();
    return ids;
}

bool IsFestiveSet(const EquippedItemIDs& ids) {
    return ids._hatSlot == Hats::WhitebeardsHat && ids._suitSlot == Suits::WhitebeardsOutfit &&
           ids._swordSlot == Swords::Candycane && ids._gunSlot == Guns::Sugar;
}

int GoldBonus(int percent, int gold) {
    // The product is widened to 64 bits so that a large sum cannot overflow it, and the division
    // drops the fraction: 15 percent of 250 gold is 37.
    return gold == EquipmentManager::kAsPercentage ? percent : static_cast<int>(std::int64_t{percent} * gold / 100);
}

}  // namespace

HatItem* EquipmentManager::EquippedHat() const {
    return Catalogue().ExtractHatItemWithEnum(_equippedItemIDs._hatSlot);
}

SuitItem* EquipmentManager::EquippedSuit() const {
    return Catalogue().ExtractSuitItemWithEnum(_equippedItemIDs._suitSlot);
}

SwordItem* EquipmentManager::EquippedSword() const {
    return RequireSword(_equippedItemIDs._swordSlot);
}

GunItem* EquipmentManager::EquippedGun() const {
    return Catalogue().ExtractGunItemWithEnum(_equippedItemIDs._gunSlot);
}

void EquipmentManager::Equip(const Item* itemToEquip) {
    // The ids change first, so the piece that completes the festive set counts at once and the
    // save includes it.
    _equippedItemIDs = Wearing(_equippedItemIDs, itemToEquip);
    if (IsFestiveSet(_equippedItemIDs)) PlayServices::UnlockAchievement(achievement_christmas_special);
    ShipModule::SaveData();
}

bool EquipmentManager::IsEquippedItem(const Item* itemToEquip) const {
    // Putting on a worn piece changes no id, hence the comparison. The cast comes first because
    // null and cosmetics change no id either and would otherwise pass as worn.
    return dynamic_cast<const EquipmentItem*>(itemToEquip) &&
           Wearing(_equippedItemIDs, itemToEquip) == _equippedItemIDs;
}

int EquipmentManager::GetTotalMeleeDamage() const {
    return EquippedSword()->Strength();
}

int EquipmentManager::GetTotalRangeDamage() const {
    return EquippedGun()->Strength();
}

int EquipmentManager::GetTotalArmor() const {
    return EquippedHat()->Strength() + EquippedSuit()->Strength();
}

// Reads the ability that `SwordItem::Initialize` fills in, as the stun and cripple totals do.
int EquipmentManager::GetTotalBleed() const {
    // Each tick loses its fraction, as all damage does.
    const BleedData& bleed = EquippedSword()->_data._balance._specialAbility._bleed;
    // Truncating before multiplying matters: 2.9 damage over 4 ticks is 8, not 11.
    return Truncate(bleed._damagePerTick) * bleed._numberOfTicks;
}

int EquipmentManager::GetTotalStun() const {
    return Truncate(EquippedSword()->_data._balance._specialAbility._stun._duration);
}

int EquipmentManager::GetTotalCripple() const {
    return Truncate(EquippedSword()->_data._balance._specialAbility._cripple._duration);
}

int EquipmentManager::GetTotalEquipmentStat(EquipmentStatType type) const {
    return EquippedSword()->Points(type) + EquippedHat()->Points(type) + EquippedSuit()->Points(type) +
           EquippedGun()->Points(type);
}

int EquipmentManager::LuckGold(int gold) const {
    // With 5 percent a point, 3 points of luck make 15 percent, or 30 on 200 gold.
    return GoldBonus(GetTotalEquipmentStat(EquipmentStatType::Luck) * _luckPointPercentage, gold);
}

int EquipmentManager::CharismaGold(int gold) const {
    return GoldBonus(GetTotalEquipmentStat(EquipmentStatType::Charisma) * _charismaPointPercentage, gold);
}

float EquipmentManager::SeamanshipChance(int chance) const {
    const auto percent =
        static_cast<float>(GetTotalEquipmentStat(EquipmentStatType::Seamanship) * _seamanshipPointPercentage);
    // Unlike gold, a chance keeps its fraction: 15 percent of a chance of 30 is 4.5.
    return chance == kAsPercentage ? percent : static_cast<float>(chance) * percent / 100.0f;
}

void EquipmentManager::Validate(const EquippedItemIDs& ids) {
    RequireKnown("the worn hat", ids._hatSlot);
    RequireKnown("the worn suit", ids._suitSlot);
    RequireKnown("the worn sword", ids._swordSlot);
    RequireKnown("the worn gun", ids._gunSlot);
    RequireKnown("the chosen card", ids._equippedComboCard);
}

}  // namespace Velmora
