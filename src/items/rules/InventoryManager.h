#pragma once

#include <vector>

#include "items/rules/InventorySaveData.h"
#include "items/rules/ItemDatabase.h"
#include "items/rules/OwnedLists.h"

namespace Velmora {

class BlueprintDataBase;
class ComboCard;
class ComboCardDatabase;

/// Everything the player owns apart from gold and cargo. Nothing here saves the game.
class InventoryManager {
public:
    /// Equipment or a cosmetic, owned already or not.
    void AddItem(Item* item);
    void AddBlueprint(Blueprint* blueprint) { _blueprints.AddBlueprintToCorrespondingList(blueprint); }
    /// Whether it is owned, or its item is.
    bool CheckBlueprintIfExists(const Blueprint* blueprint) const;
    /// The item itself if it can be crafted or is a cosmetic that the player owns; otherwise null.
    Item* ExtractItem(Item* item) const;

    /// Also brings the cards to this game's levels.
    std::vector<ComboCard*> GetUnlockedCards() const;
    bool ComboCardAlreadyUnlocked(const ComboCard* comboCard) const;
    /// Unlocks all the cards of this one's kind at level 1, unless they are unlocked.
    void AddComboCard(const ComboCard* card);
    /// One level up, as far as the balance goes.
    void UpgradeComboCard(const ComboCard* card);
    /// Throws an `Error` if that kind is locked.
    ComboSaveData& GetComboSaveData(ComboID comboID);

    ItemsSaveData SaveInvetoryData() const;
    EquipmentSaveData SaveBlueprintData() const;
    void LoadSavedInventory(const ItemsSaveData& inventorySaveData);
    void LoadSavedBlueprints(const EquipmentSaveData& blueprintsSaveData);
    /// Throws an `Error` if a saved card has a kind or a level that does not exist.
    void Validate(const std::vector<ComboSaveData>& unlockedCombos) const;

    VELMORA_FIELDS(_comboCardDatabase, _itemsDataBase, _blueprintsDataBase)

    ComboCardDatabase* _comboCardDatabase = nullptr;
    ItemDatabase _itemsDataBase;
    BlueprintDataBase* _blueprintsDataBase = nullptr;

    EquipmentLists _equipment;
    ShipAestheticsLists _aesthetics;
    BlueprintLists _blueprints;
    std::vector<ComboSaveData> _unlockedCombos;
};

}  // namespace Velmora
