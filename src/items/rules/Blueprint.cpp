/*
 * Swaps a blueprint for its item in the player's lists, and completes a loaded blueprint's texts
 * from that item.
 */
#include "items/rules/Blueprint.h"

#include "items/rules/InventoryManager.h"

namespace Velmora {

void Blueprint::Forge(InventoryManager& inventory) const {
    inventory._blueprints.Remove(this);
    inventory._equipment.AddItemToList(GetItem());
}

void Blueprint::OnLoad() {
    const Item* item = GetItem();
    // `BlueprintKind::OnLoad` dereferences the item straight after this, so null must stop here.
    if (!item) throw Error("the blueprint {} needs an item", AssetName());
    if (_balance._name.empty()) _balance._name = item->Name();
    if (_balance._description.empty()) _balance._description = item->Description();
}

}  // namespace Velmora
