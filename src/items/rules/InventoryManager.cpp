/*
 * Holds the player's items and blueprints as pointers to catalogue assets, and card progress as
 * pairs of kind and level. Saving reduces the pointers to ids, and loading picks the matching
 * assets out of the catalogues again. `_unlockedCombos` is the record of card levels; the methods
 * that add, upgrade or list cards pass its entries on to the card database.
 */
#include "items/rules/InventoryManager.h"

#include "beatemup/combat/rules/ComboCardDatabase.h"
#include "items/rules/Blueprint.h"
#include "items/rules/BlueprintDataBase.h"
#include "items/rules/ById.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {

namespace {

// Serves equipment and blueprints alike, since both groups of lists use the same field names. The
// order must match the fields of `EquipmentSaveData`.
EquipmentSaveData SaveIds(const auto& lists) {
    return {IdsOf(lists._hatItems), IdsOf(lists._suitItems), IdsOf(lists._swordItems), IdsOf(lists._gunItems)};
}

}  // namespace

void InventoryManager::AddItem(Item* item) {
    _equipment.AddItemToList(item);
    _aesthetics.AddItemToTheCorrectList(item);
}

bool InventoryManager::CheckBlueprintIfExists(const Blueprint* blueprint) const {
    // Forging removes the blueprint from its list, so afterwards only the forged item shows that
    // the player had it.
    return _blueprints.CheckIfBlueprintIsInLists(blueprint) || _equipment.CheckIfItemIsForged(blueprint);
}

Item* InventoryManager::ExtractItem(Item* item) const {
    const bool known = _blueprintsDataBase->ExtractSpecificItem(item) || _aesthetics.CheckIfItemIsInTheLists(item);
    return known ? item : nullptr;
}

std::vector<ComboCard*> InventoryManager::GetUnlockedCards() const {
    std::vector<ComboCard*> cards;
    for (const ComboSaveData& combo : _unlockedCombos) {
        Append(cards, _comboCardDatabase->GetUnlockedCards(combo._comboID));
        // The method is const, yet this changes the shared card database, so even a plain query
        // such as `ComboCardAlreadyUnlocked` refreshes the levels there.
        _comboCardDatabase->UpdateCardLevelData(combo);
    }
    return cards;
}

bool InventoryManager::ComboCardAlreadyUnlocked(const ComboCard* comboCard) const {
    return Contains(GetUnlockedCards(), comboCard);
}

void InventoryManager::AddComboCard(const ComboCard* card) {
    // Without the duplicate check, a second card of a kind would add another entry at level 1
    // beside the one already upgraded.
    if (!card || Contains(_unlockedCombos, card->ID(), &ComboSaveData::_comboID)) return;
    _unlockedCombos.push_back({card->ID(), 1});
    _comboCardDatabase->UpdateCardLevelData(_unlockedCombos.back());
}

void InventoryManager::UpgradeComboCard(const ComboCard* card) {
    if (!card) return;
    // A reference, so that the increment below reaches the stored entry. A locked kind throws
    // here.
    ComboSaveData& combo = GetComboSaveData(card->ID());
    // With a highest rank of 3, level 2 rises to 3 and a further call does nothing.
    if (combo._level >= _comboCardDatabase->GetComboMaxRank(card->ID())) return;
    ++combo._level;
    _comboCardDatabase->UpdateCardLevelData(combo);
}

// The reference points into a vector: do not hold it across `AddComboCard`, whose `push_back` may
// move the entries.
ComboSaveData& InventoryManager::GetComboSaveData(ComboID comboID) {
    const auto found = std::ranges::find(_unlockedCombos, comboID, &ComboSaveData::_comboID);
    if (found == _unlockedCombos.end()) throw Error("the combo {} is not unlocked", EnumName(comboID));
    return *found;
}

ItemsSaveData InventoryManager::SaveInvetoryData() const {
    return {SaveIds(_equipment),
            {IdsOf(_aesthetics._sailCrests), IdsOf(_aesthetics._figurines), IdsOf(_aesthetics._railings),
             IdsOf(_aesthetics._aestheticColors)}};
}

EquipmentSaveData InventoryManager::SaveBlueprintData() const {
    return SaveIds(_blueprints);
}

void InventoryManager::LoadSavedInventory(const ItemsSaveData& inventorySaveData) {
    const ItemDatabase& all = _itemsDataBase;
    const auto& [equipment, aesthetics] = inventorySaveData;
    // `WithIds` filters its own copy of the catalogue list, so the catalogue stays whole. Each
    // assignment replaces what was owned rather than adding to it, and the order in which items
    // were acquired is not kept.
    _equipment._hatItems = WithIds(all._hats->hats, equipment._hatIDs);
    _equipment._suitItems = WithIds(all._suits->suits, equipment._suitIDs);
    _equipment._swordItems = WithIds(all._swords->swords, equipment._swordIDs);
    _equipment._gunItems = WithIds(all._guns->guns, equipment._gunIDs);
    _aesthetics._sailCrests = WithIds(all._sailCrests->sailCrests, aesthetics._sailCrestIDs);
    _aesthetics._figurines = WithIds(all._figurines->figurines, aesthetics._figurineIDs);
    _aesthetics._railings = WithIds(all._railings->railings, aesthetics._railingIDs);
    _aesthetics._aestheticColors = WithIds(all._colors->_aestheticColors, aesthetics._colorsIDs);
}

void InventoryManager::LoadSavedBlueprints(const EquipmentSaveData& blueprintsSaveData) {
    // Blueprints are saved under their items' ids but must be looked up in the blueprint
    // catalogue, which has to be set before loading.
    const EquipmentBlueprints& all = _blueprintsDataBase->_equipmentBlueprints;
    _blueprints._hatItems = WithIds(all._hats, blueprintsSaveData._hatIDs);
    _blueprints._suitItems = WithIds(all._suits, blueprintsSaveData._suitIDs);
    _blueprints._swordItems = WithIds(all._swords, blueprintsSaveData._swordIDs);
    _blueprints._gunItems = WithIds(all._guns, blueprintsSaveData._gunIDs);
}

void InventoryManager::Validate(const std::vector<ComboSaveData>& unlockedCombos) const {
    // Checks the list passed in, not the one held. If the highest rank is 5, levels 1 to 5 pass
    // while 0 and 6 throw; an entry of kind `None` passes at any level.
    for (const auto& [id, level] : unlockedCombos)
        if (id != ComboID::None && (level < 1 || level > _comboCardDatabase->GetComboMaxRank(id)))
            throw Error("the combo {} has no level {}", EnumName(id), level);
}

}  // namespace Velmora
