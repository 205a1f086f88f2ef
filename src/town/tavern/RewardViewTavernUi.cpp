/*
 * Builds the reward preview of a quest by filling three lists with the blueprints, aesthetic items
 * and combo card that the inventory lacks. `Load` shows the panel, resets the lists and fills them
 * again, so the result follows the inventory at the time of the call. Each list has a note for
 * when it is empty, which `Clear` turns on and `AddCell` turns off.
 */
#include "town/tavern/RewardViewTavernUi.h"

#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/QuestData.h"
#include "engine/scene/Template.h"
#include "items/grid/ItemSlot.h"
#include "items/rules/Blueprint.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

const InventoryManager& Inventory() {
    return ShipModule::Current()._inventory;
}

// Hiding the note here keeps it in step with the list: of three blueprints with two owned, one
// cell is added and the note goes; with all three owned this never runs and the note stays.
ItemSlot& AddCell(const Template* cell, Object* list, Object* emptyNote) {
    emptyNote->SetActive(false);
    return *Instantiate(cell, list).Get<ItemSlot>();
}

}  // namespace

void RewardViewTavernUi::Load(const QuestData& questData) {
    Owner().SetActive(true);
    // Has to come before the loaders, since it turns on the notes that they switch off.
    Clear();
    LoadItems(questData);
    LoadAesthetics(questData);
    LoadOthers(questData);
}

void RewardViewTavernUi::Clear() {
    for (const Ref<Object>& list : {_contentItems, _contentAesthetics, _contentOthers}) {
        // The old cells last until the end of the frame.
        for (Object* cell : list->Children()) cell->SetActive(false);
        list->DestroyChildren();
    }
    for (const Ref<Object>& note : {_noItemsRewards, _noAeshteicsRewards, _noOtherPanel}) note->SetActive(true);
}

void RewardViewTavernUi::LoadItems(const QuestData& questData) {
    for (const Blueprint* blueprint : questData._reward->_chestItems._itemBlueprints.GetAllBlueprintsInChest()) {
        if (Inventory().CheckBlueprintIfExists(blueprint)) continue;
        ItemSlot& cell = AddCell(_itemSlotTemplate, _contentItems, _noItemsRewards);
        cell.InitializeSlot(blueprint->GetItem(), {}, false);
        cell.FrameByRarity(_rareFrame, _epicFrame);
    }
}

void RewardViewTavernUi::LoadAesthetics(const QuestData& questData) {
    for (Item* item : questData._reward->_chestItems._aestheticItems.GetAllAesheticItems())
        if (!Inventory()._aesthetics.CheckIfItemIsInTheLists(item))
            AddCell(_aestheticSlotTemplate, _contentAesthetics, _noAeshteicsRewards).InitializeSlot(item, {}, false);
}

void RewardViewTavernUi::LoadOthers(const QuestData& questData) {
    // A level may have no card, so null is skipped and the note stays.
    const ComboCard* const card = questData._reward->_comboCardReward;
    if (card && !Inventory().ComboCardAlreadyUnlocked(card))
        AddCell(_itemSlotTemplate, _contentOthers, _noOtherPanel).InitializeSlot(card, {});
}

}  // namespace Velmora
