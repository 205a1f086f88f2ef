#pragma once

#include <string>

#include "engine/data/Asset.h"

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora {

enum class ItemRarity { Common, Rare, Legendary };

struct ItemVisualClass {
    VELMORA_FIELDS(icon)

    const Sprite* icon = nullptr;
};

/// What every piece of equipment and every ship cosmetic has.
class Item : public Asset {
public:
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    /// What a chest pays instead, when the player has this already.
    int DuplicateGold() const { return _duplicateGold; }
    ItemRarity Rarity() const { return _itemRarity; }
    const ItemVisualClass& Icon() const { return _itemVisuals; }

    VELMORA_FIELDS(_name, _description, _duplicateGold, _itemRarity, _itemVisuals)

    std::string _name;
    std::string _description;
    int _duplicateGold = 0;
    ItemRarity _itemRarity = ItemRarity::Common;
    ItemVisualClass _itemVisuals;
};

}  // namespace Velmora
