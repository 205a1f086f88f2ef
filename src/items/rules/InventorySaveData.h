#pragma once

#include <vector>

#include "beatemup/combat/rules/CombatIds.h"
#include "engine/data/Fields.h"
#include "items/rules/ItemIds.h"
#include "ship/rules/cosmetics/CosmeticIds.h"

namespace Velmora {

/// The ids of owned equipment, or of owned blueprints.
struct EquipmentSaveData {
    VELMORA_FIELDS(_hatIDs, _suitIDs, _swordIDs, _gunIDs)

    std::vector<Hats> _hatIDs;
    std::vector<Suits> _suitIDs;
    std::vector<Swords> _swordIDs;
    std::vector<Guns> _gunIDs;
};

struct AestheticsSaveData {
    /// Adds every id there is, `None` included.
    AestheticsSaveData& AddAllAestheticItems();

    VELMORA_FIELDS(_sailCrestIDs, _figurineIDs, _railingIDs, _colorsIDs)

    std::vector<SailCrests> _sailCrestIDs;
    std::vector<Figurines> _figurineIDs;
    std::vector<Railings> _railingIDs;
    std::vector<AestheticColors> _colorsIDs;
};

struct ItemsSaveData {
    /// Colours do not count.
    bool AreEmpty() const;

    VELMORA_FIELDS(_equipment, _aesthetics)

    EquipmentSaveData _equipment;
    AestheticsSaveData _aesthetics;
};

struct ComboSaveData {
    VELMORA_FIELDS(_comboID, _level)

    ComboID _comboID = ComboID::None;
    /// From 1, once unlocked.
    int _level = 0;
};

/// What the captain wears.
struct EquippedItemIDs {
    bool operator==(const EquippedItemIDs&) const = default;

    VELMORA_FIELDS(_hatSlot, _suitSlot, _swordSlot, _gunSlot, _equippedComboCard)

    Hats _hatSlot{};
    Suits _suitSlot{};
    Swords _swordSlot{};
    Guns _gunSlot{};
    ComboID _equippedComboCard = ComboID::None;
};

}  // namespace Velmora
