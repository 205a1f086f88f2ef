#pragma once

#include <string>

#include "items/rules/ItemIds.h"

namespace Velmora {

class EquipmentItem;

/// The tag and the stat lines of a piece of equipment, as its card shows them. The forge and the quarters share them.
struct ItemCardText {
    /// "Rare sword": the rarity, and the kind in lower case.
    static std::string Tags(const EquipmentItem& item, EquipmentType type);
    /// The armour or the damage, then luck, charisma and seamanship where they are not 0, a line each.
    static std::string Stats(const EquipmentItem& item, EquipmentType type);
};

}  // namespace Velmora
