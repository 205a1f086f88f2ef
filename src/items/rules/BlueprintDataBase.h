#pragma once

#include <vector>

#include "engine/data/Asset.h"

namespace Velmora {

class Blueprint;
class Blueprint_Gun;
class Blueprint_Hat;
class Blueprint_Suit;
class Blueprint_Sword;
class Item;

/// Blueprints of all four kinds: the whole catalogue, or one tier of a chest.
struct EquipmentBlueprints {
    /// Hats, suits, guns, then swords.
    std::vector<Blueprint*> GetAllBlueprints() const;

    VELMORA_FIELDS(_hats, _suits, _swords, _guns)

    std::vector<Blueprint_Hat*> _hats;
    std::vector<Blueprint_Suit*> _suits;
    std::vector<Blueprint_Sword*> _swords;
    std::vector<Blueprint_Gun*> _guns;
};

/// The catalogue that saved blueprint ids are looked up in.
class BlueprintDataBase final : public Asset {
public:
    /// The blueprint that yields the item, or null.
    Blueprint* ExtractSpecificItem(const Item* item) const;

    VELMORA_FIELDS(_equipmentBlueprints)

    EquipmentBlueprints _equipmentBlueprints;
};

}  // namespace Velmora
