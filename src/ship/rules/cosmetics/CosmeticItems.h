#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "foundation/base/Item.h"
#include "ship/rules/cosmetics/CosmeticIds.h"

namespace Velmora::Engine {
class Model;
}

namespace Velmora {

template <class TEnum>
class CosmeticItem : public Item {
public:
    TEnum ID() const { return _id; }

    VELMORA_FIELDS_WITH(Item, _id)

    TEnum _id{};
};

/// A paint, with a shade of its own for each part of the ship.
class AestheticColorItem final : public CosmeticItem<AestheticColors> {
public:
    /// False for a text that is no `PartKey`.
    bool IsOfferedFor(std::string_view part) const;
    /// Black for a text that is no `PartKey`.
    Color ColorOf(std::string_view part) const;

    VELMORA_FIELDS_WITH(CosmeticItem, _useSailColor, _sailColor, _useCrestColor, _crestColor, _useHullColor, _hullColor,
                        _useRailingColor, _railingColor, _itemIconColor)

    bool _useSailColor = false;
    Color _sailColor;
    bool _useCrestColor = false;
    Color _crestColor;
    bool _useHullColor = false;
    Color _hullColor;
    bool _useRailingColor = false;
    Color _railingColor;
    /// Tints the item's icon wherever it is shown.
    Color _itemIconColor;
};

class SailCrestItem final : public CosmeticItem<SailCrests> {
public:
    VELMORA_FIELDS_WITH(CosmeticItem, _crest)

    /// The picture on the sail.
    const Sprite* _crest = nullptr;
};

class FigurineItem final : public CosmeticItem<Figurines> {
public:
    VELMORA_FIELDS_WITH(CosmeticItem, _mainTypeFigurine, _figurinePrefab, _color)

    FigurineSkinsMainType _mainTypeFigurine = FigurineSkinsMainType::Fish;
    const Model* _figurinePrefab = nullptr;
    /// Of its cell in the list of figureheads.
    Color _color;
};

class RailingItem final : public CosmeticItem<Railings> {
public:
    VELMORA_FIELDS_WITH(CosmeticItem, _prefab)

    const Model* _prefab = nullptr;
};

/// Those of the colours that are offered for a part of the ship, in the same order.
std::vector<AestheticColorItem*> ColorsOfferedFor(std::string_view part, std::vector<AestheticColorItem*> colors);

class SO_AestheticColors final : public Asset {
public:
    int GetCountOfColorsOfType(std::string_view part) const;

    VELMORA_FIELDS(_aestheticColors)

    std::vector<AestheticColorItem*> _aestheticColors;
};

class SO_SailCrest final : public Asset {
public:
    VELMORA_FIELDS(sailCrests)

    std::vector<SailCrestItem*> sailCrests;
};

class SO_Figurine final : public Asset {
public:
    VELMORA_FIELDS(figurines)

    std::vector<FigurineItem*> figurines;
};

class SO_Railings final : public Asset {
public:
    VELMORA_FIELDS(railings)

    std::vector<RailingItem*> railings;
};

}  // namespace Velmora
