#pragma once

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "ship/rules/cosmetics/CosmeticIds.h"

namespace Velmora::Engine {
class Model;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class FigurineItem;
class Item;

/// How the ship is decorated.
struct EquippedShipAesthetics {
    VELMORA_FIELDS(_sailColor, _hullColor, _crestColor, _railingColor, _sailCrest, _figurine, _railing)

    AestheticColors _sailColor = AestheticColors::White;
    AestheticColors _hullColor = AestheticColors::White;
    AestheticColors _crestColor = AestheticColors::White;
    AestheticColors _railingColor = AestheticColors::White;
    SailCrests _sailCrest = SailCrests::None;
    Figurines _figurine = Figurines::None;
    Railings _railing = Railings::Default;
};

/// Chooses and previews the ship's cosmetics. A `part` is one of `PartKey`. An item of a kind that an operation is not
/// for, or a text that names no part, is ignored. Nothing here saves the game.
class ShipAestheticsManager {
public:
    void Equip(const Item* item);
    void EquipColor(const Item* item, std::string_view part);
    /// The part matters only for a colour.
    bool IsEquippedItem(const Item* item, std::string_view part) const;

    /// These show an item on the ship without choosing it.
    void PreviewColor(const Item* item, std::string_view part) const;
    void PreviewMeshType(const Item* item, AestheticType type) const;

    /// What to paint the part with: white if its colour is not owned, black if there is no such part.
    Color GetAestheticColor(std::string_view part) const;
    /// Each is null unless the chosen one is owned.
    const Sprite* ExtractSailCrest() const;
    const Model* ExtractFigurine() const;
    const Model* ExtractRailing() const;
    FigurineItem* GetFigureheadItem() const;

    /// Throws an `Error` for a saved id that does not exist.
    static void Validate(const EquippedShipAesthetics& chosen);

    EquippedShipAesthetics _equippedShipAesthetics;
};

}  // namespace Velmora
