/*
 * Keeps the ids of the cosmetics that the ship wears and turns them into colours, pictures and
 * models on request. The kind of an item is found by casting, and `SlotOf` leads from a part's
 * text to the field that holds its colour. Ids are looked up in the lists of the current module's
 * inventory. Previews only raise an event and leave the choice as it is.
 */
#include "ship/rules/cosmetics/ShipAestheticsManager.h"

#include "foundation/save/Validation.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {

namespace {

using ColorSlot = AestheticColors EquippedShipAesthetics::*;

// A pointer to a member serves both to read and to write the colour, in any
// `EquippedShipAesthetics`. It is null for an unknown part, so callers test it before use.
ColorSlot SlotOf(std::string_view part) {
    if (part == PartKey::kSail) return &EquippedShipAesthetics::_sailColor;
    if (part == PartKey::kCrest) return &EquippedShipAesthetics::_crestColor;
    if (part == PartKey::kHull) return &EquippedShipAesthetics::_hullColor;
    return part == PartKey::kRailing ? &EquippedShipAesthetics::_railingColor : nullptr;
}

const ShipAestheticsLists& Owned() {
    return ShipModule::Current()._inventory._aesthetics;
}

template <class Kind>
void Preview(const std::string& component, const Item* item) {
    // The cast gives null for a null item as well as for one of another kind, and then no event is
    // raised.
    if (const auto* ofKind = dynamic_cast<const Kind*>(item))
        ShipModule::Current()._onLoadPreviewVisualComponent.Raise(component, static_cast<int>(ofKind->ID()));
}

}  // namespace

void ShipAestheticsManager::Equip(const Item* item) {
    // The three classes are final and unrelated, so at most one of these casts succeeds. A paint
    // changes nothing here, because it needs a part and goes through `EquipColor`.
    if (const auto* crest = dynamic_cast<const SailCrestItem*>(item)) _equippedShipAesthetics._sailCrest = crest->ID();
    if (const auto* figure = dynamic_cast<const FigurineItem*>(item)) _equippedShipAesthetics._figurine = figure->ID();
    if (const auto* railing = dynamic_cast<const RailingItem*>(item)) _equippedShipAesthetics._railing = railing->ID();
}

void ShipAestheticsManager::EquipColor(const Item* item, std::string_view part) {
    const auto* color = dynamic_cast<const AestheticColorItem*>(item);
    if (const ColorSlot slot = SlotOf(part); color && slot) _equippedShipAesthetics.*slot = color->ID();
}

bool ShipAestheticsManager::IsEquippedItem(const Item* item, std::string_view part) const {
    const EquippedShipAesthetics& chosen = _equippedShipAesthetics;
    // For these three kinds `part` plays no role. It matters for paints, since a colour can be on
    // the sail and not on the hull.
    if (const auto* crest = dynamic_cast<const SailCrestItem*>(item)) return chosen._sailCrest == crest->ID();
    if (const auto* figure = dynamic_cast<const FigurineItem*>(item)) return chosen._figurine == figure->ID();
    if (const auto* railing = dynamic_cast<const RailingItem*>(item)) return chosen._railing == railing->ID();
    const auto* color = dynamic_cast<const AestheticColorItem*>(item);
    const ColorSlot slot = SlotOf(part);
    return color && slot && chosen.*slot == color->ID();
}

void ShipAestheticsManager::PreviewColor(const Item* item, std::string_view part) const {
    // The event's name is built from the key, so "Sail" becomes "SailColor".
    if (SlotOf(part)) Preview<AestheticColorItem>(std::string(part) + "Color", item);
}

void ShipAestheticsManager::PreviewMeshType(const Item* item, AestheticType type) const {
    // Item and type must agree: a railing passed as `SailCrest` raises nothing, nor does any item
    // with `None` or `Color`.
    if (type == AestheticType::SailCrest) Preview<SailCrestItem>("SailCrest", item);
    if (type == AestheticType::Figurehead) Preview<FigurineItem>("Figurehead", item);
    if (type == AestheticType::Railing) Preview<RailingItem>("Railing", item);
}

Color ShipAestheticsManager::GetAestheticColor(std::string_view part) const {
    const ColorSlot slot = SlotOf(part);
    if (!slot) return kBlack;
    const AestheticColorItem* color = Owned().ExtractAestheticColor(_equippedShipAesthetics.*slot);
    // White means that the part is known but its colour wasn't found in the inventory's lists.
    // Black is the answer for an unknown part.
    return color ? color->ColorOf(part) : kWhite;
}

const Sprite* ShipAestheticsManager::ExtractSailCrest() const {
    const SailCrestItem* crest = Owned().ExtractSailCrestItem(_equippedShipAesthetics._sailCrest);
    // An id without an item gives null, so callers must be ready for no picture. The same holds
    // for the two models below.
    return crest ? crest->_crest : nullptr;
}

const Model* ShipAestheticsManager::ExtractFigurine() const {
    const FigurineItem* figure = GetFigureheadItem();
    return figure ? figure->_figurinePrefab : nullptr;
}

const Model* ShipAestheticsManager::ExtractRailing() const {
    const RailingItem* railing = Owned().ExtractRailingItem(_equippedShipAesthetics._railing);
    return railing ? railing->_prefab : nullptr;
}

FigurineItem* ShipAestheticsManager::GetFigureheadItem() const {
    return Owned().ExtractFigurineItem(_equippedShipAesthetics._figurine);
}

void ShipAestheticsManager::Validate(const EquippedShipAesthetics& chosen) {
    // Looks at the record alone and asks only whether the ids are known, not whether the player
    // owns the items. Being static, it can run before anything is loaded.
    for (const AestheticColors color : {chosen._sailColor, chosen._hullColor, chosen._crestColor, chosen._railingColor})
        RequireKnown("a colour of the ship", color);
    RequireKnown("the ship's crest", chosen._sailCrest);
    RequireKnown("the ship's figurehead", chosen._figurine);
    RequireKnown("the ship's railing", chosen._railing);
}

}  // namespace Velmora
