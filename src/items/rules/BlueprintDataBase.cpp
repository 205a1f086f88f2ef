/*
 * Joins the four typed blueprint lists into one, so that a linear search can find which blueprint
 * yields an item.
 */
#include "items/rules/BlueprintDataBase.h"

#include "engine/core/Lists.h"
#include "items/rules/Blueprint.h"

namespace Velmora {

std::vector<Blueprint*> EquipmentBlueprints::GetAllBlueprints() const {
    std::vector<Blueprint*> all;
    Append(all, _hats, _suits, _guns, _swords);
    return all;
}

Blueprint* BlueprintDataBase::ExtractSpecificItem(const Item* item) const {
    // Items match by address, not by id.
    for (Blueprint* blueprint : _equipmentBlueprints.GetAllBlueprints())
        if (blueprint->GetItem() == item) return blueprint;
    return nullptr;
}

}  // namespace Velmora
