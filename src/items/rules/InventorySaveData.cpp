/*
 * Fills the cosmetic id lists with every enum value, and tells whether a saved inventory holds
 * nothing.
 */
#include "items/rules/InventorySaveData.h"

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"

namespace Velmora {

AestheticsSaveData& AestheticsSaveData::AddAllAestheticItems() {
    // Nothing here clears the lists first, so ids that are already held stay beside the new ones.
    Append(_colorsIDs, EnumValues<AestheticColors>());
    Append(_sailCrestIDs, EnumValues<SailCrests>());
    Append(_figurineIDs, EnumValues<Figurines>());
    Append(_railingIDs, EnumValues<Railings>());
    return *this;
}

bool ItemsSaveData::AreEmpty() const {
    return _equipment._hatIDs.empty() && _equipment._suitIDs.empty() && _equipment._swordIDs.empty() &&
           _equipment._gunIDs.empty() && _aesthetics._sailCrestIDs.empty() && _aesthetics._figurineIDs.empty() &&
           _aesthetics._railingIDs.empty();
}

}  // namespace Velmora
