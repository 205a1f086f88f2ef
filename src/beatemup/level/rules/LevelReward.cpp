/*
 * Rolls the chest of a won level. Blueprint and cosmetic each get a chance of their own and then a
 * draw from their pool. A new find goes into both the inventory and the result, while one already
 * owned becomes gold. The combo card is passed on without a roll.
 */
#include "beatemup/level/rules/LevelReward.h"

#include "engine/core/Lists.h"
#include "engine/platform/Random.h"
#include "items/rules/Blueprint.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {

namespace {

// One percentile roll, 0 to 99, because the upper bound is left out.
int Roll() {
    return Random::Range(0, 100);
}

template <class T>
T* PickOrNull(const std::vector<T*>& pool) {
    return pool.empty() ? nullptr : Random::Pick(pool);
}

void RollBlueprint(const ChestReward& chest, InventoryManager& inventory, ChestRewardResult& result) {
    // A pool that is switched off uses up no roll. With a chance of 50, a roll of 50 goes on and
    // 51 ends here.
    if (!chest._chestItemsToUse._useEquipmentBlueprints || Roll() > chest._chanceEquipmentBlueprints) return;
    Blueprint* const blueprint = chest._itemBlueprints.GetEquipmentBlueprint(chest._chestItemsToUse);
    if (!blueprint) return;
    if (inventory.CheckBlueprintIfExists(blueprint)) {
        // Half the duplicate value, rounded down: 25 pays 12. It is added, since a duplicate
        // cosmetic pays into the same sum.
        result._goldDuplicateItems += blueprint->GetItem()->DuplicateGold() / 2;
    } else {
        inventory.AddBlueprint(blueprint);
        result._equipmentItemRewards = blueprint->GetItem();
    }
}

void RollCosmetic(const ChestReward& chest, ShipAestheticsLists& owned, ChestRewardResult& result) {
    if (!chest._chestItemsToUse._useAestheticsItems || Roll() > chest._chanceAestheticItems) return;
    Item* const item = chest._aestheticItems.GetAestheticRandomItem();
    if (!item) return;
    if (owned.CheckIfItemIsInTheLists(item)) {
        result._goldDuplicateItems += item->DuplicateGold() / 2;
    } else {
        owned.AddItemToTheCorrectList(item);
        result._aestheticItemRewards = item;
    }
}

}  // namespace

Blueprint* ChestEquipmentBlueprints::GetRandomBlueprint() const {
    return PickOrNull(GetAllBlueprints());
}

Blueprint* ChestItemBlueprints::GetEquipmentBlueprint(const ChestRewardEditorData& inUse) const {
    const BlueprintsRewardEditorData& tiers = inUse._equipmentItemsEditor;
    const int roll = Roll();
    // Tiers are tried from common to epic, and the first match ends the search, even if that tier
    // is empty and gives null. There is no second roll when nothing matches.
    for (const auto& [used, tier] :
         {std::pair{tiers._useCommonBlueprints, &_commonBlueprints},
          std::pair{tiers._useRareBlueprints, &_rareBlueprints}, std::pair{tiers._useEpicBlueprints, &_epicBlueprints}})
        if (used && tier->_resultStat.InRange(roll, 0)) return tier->GetRandomBlueprint();
    return nullptr;
}

std::vector<Blueprint*> ChestItemBlueprints::GetAllBlueprintsInChest() const {
    std::vector<Blueprint*> all = _commonBlueprints.GetAllBlueprints();
    Append(all, _rareBlueprints.GetAllBlueprints(), _epicBlueprints.GetAllBlueprints());
    return all;
}

std::vector<Item*> ChestAestheticItems::GetAllAesheticItems() const {
    std::vector<Item*> all;
    Append(all, _crestList, _colorList, _railingTypeList, _figurineList);
    return all;
}

// Draws once from the four lists joined, not first a list and then an item, so a longer list has
// more entries in the draw.
Item* ChestAestheticItems::GetAestheticRandomItem() const {
    return PickOrNull(GetAllAesheticItems());
}

// Const covers the asset alone: each call rolls anew and may change the inventory.
ChestRewardResult LevelReward::GetChestReward() const {
    InventoryManager& inventory = ShipModule::Current()._inventory;
    ChestRewardResult result;
    if (_chestItems._chestItemsToUse._hasComboReward) result._combo = _comboCardReward;
    RollBlueprint(_chestItems, inventory, result);
    RollCosmetic(_chestItems, inventory._aesthetics, result);
    return result;
}

}  // namespace Velmora
