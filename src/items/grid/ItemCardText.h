#pragma once

#include <string>

#include "items/rules/ItemIds.h"

namespace Velmora {

class ComboCard;
class EquipmentItem;

/// The tag and the stat lines of a piece of equipment, as its card shows them. The forge and the quarters share them.
struct ItemCardText {
    /// "Rare sword": the rarity, and the kind in lower case.
    static std::string Tags(const EquipmentItem& item, EquipmentType type);
    /// The armour or the damage, then luck, charisma and seamanship where they are not 0, a line each.
    static std::string Stats(const EquipmentItem& item, EquipmentType type);
    /// The same lines for a label: a break after the last would give the card an empty line to find room for.
    static std::string CardStats(const EquipmentItem& item, EquipmentType type);
    /// What a combo card does at its level: "Deals 2x sword damage." or "Breaks 3 armor points.".
    static std::string ComboStats(const ComboCard& card);
    /// "Epic combo" for rank 3, "Rare combo" for rank 2, and "Common combo" for any other.
    static std::string ComboTags(const ComboCard& card);
};

}  // namespace Velmora
