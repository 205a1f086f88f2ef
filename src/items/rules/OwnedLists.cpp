/*
 * Sorts items, blueprints and cosmetics into one typed list per kind, and answers questions about
 * what is owned. Additions are offered to all the lists of a group, and the type of each list
 * decides whether it takes the pointer. Equipment and blueprints name their four lists alike,
 * which lets them share the helpers below, while cosmetics name their lists one by one. Lookups by
 * id search the owned lists, not the full catalogue.
 */
#include "items/rules/OwnedLists.h"

#include "items/rules/Blueprint.h"
#include "items/rules/ById.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {

namespace {

// Works on any struct with these four member names, so renaming one in either struct breaks the
// build here.
void ForEachKind(auto& lists, const auto& action) {
    action(lists._hatItems);
    action(lists._suitItems);
    action(lists._swordItems);
    action(lists._gunItems);
}

// Copies the pointers into a list of their base class. The caller may change that list without
// touching what is owned. A type outside the four gives an empty list.
template <class Base>
std::vector<Base*> ListOfType(const auto& lists, EquipmentType type) {
    std::vector<Base*> list;
    if (type == EquipmentType::Hat) Append(list, lists._hatItems);
    if (type == EquipmentType::Suit) Append(list, lists._suitItems);
    if (type == EquipmentType::Sword) Append(list, lists._swordItems);
    if (type == EquipmentType::Gun) Append(list, lists._gunItems);
    return list;
}

}  // namespace

void EquipmentLists::AddItemToList(Item* item) {
    ForEachKind(*this, [item](auto& list) { AddIfOfKind(list, item); });
}

bool EquipmentLists::CheckIfItemIsForged(const Item* item) const {
    return IsInAny(item, _hatItems, _suitItems, _swordItems, _gunItems);
}

// A blueprint counts as forged when the item it makes is owned, whether or not the blueprint
// itself still is. Null gives false.
bool EquipmentLists::CheckIfItemIsForged(const Blueprint* blueprint) const {
    return blueprint && CheckIfItemIsForged(blueprint->GetItem());
}

std::vector<EquipmentItem*> EquipmentLists::OfType(EquipmentType type) const {
    return ListOfType<EquipmentItem>(*this, type);
}

void BlueprintLists::AddBlueprintToCorrespondingList(Blueprint* blueprint) {
    ForEachKind(*this, [blueprint](auto& list) { AddIfOfKind(list, blueprint); });
}

void BlueprintLists::Remove(const Blueprint* blueprint) {
    ForEachKind(*this, [blueprint](auto& list) {
        // At most one entry goes from each list, so with two copies of a blueprint the second
        // stays until another call. The search ends before the erase, so no invalidated iterator
        // is used. A blueprint that is not there changes nothing.
        if (const auto found = std::find(list.begin(), list.end(), blueprint); found != list.end()) list.erase(found);
    });
}

bool BlueprintLists::CheckIfBlueprintIsInLists(const Blueprint* blueprint) const {
    return IsInAny(blueprint, _hatItems, _suitItems, _swordItems, _gunItems);
}

std::vector<Blueprint*> BlueprintLists::OfType(EquipmentType type) const {
    return ListOfType<Blueprint>(*this, type);
}

std::vector<Blueprint*> BlueprintLists::GetAllBlueprints() const {
    std::vector<Blueprint*> all;
    // Duplicates are kept, so the size is the sum of the four lists.
    Append(all, _hatItems, _suitItems, _swordItems, _gunItems);
    return all;
}

void ShipAestheticsLists::AddItemToTheCorrectList(Item* item) {
    AddIfOfKind(_sailCrests, item);
    AddIfOfKind(_figurines, item);
    AddIfOfKind(_railings, item);
    AddIfOfKind(_aestheticColors, item);
}

bool ShipAestheticsLists::CheckIfItemIsInTheLists(const Item* item) const {
    return IsInAny(item, _sailCrests, _figurines, _railings, _aestheticColors);
}

SailCrestItem* ShipAestheticsLists::ExtractSailCrestItem(SailCrests targetId) const {
    return FindById(_sailCrests, targetId);
}

FigurineItem* ShipAestheticsLists::ExtractFigurineItem(Figurines targetId) const {
    return FindById(_figurines, targetId);
}

RailingItem* ShipAestheticsLists::ExtractRailingItem(Railings targetId) const {
    return FindById(_railings, targetId);
}

AestheticColorItem* ShipAestheticsLists::ExtractAestheticColor(AestheticColors targetId) const {
    return FindById(_aestheticColors, targetId);
}

// Filters only the owned colours, so a colour that suits the part but is not owned is left out.
std::vector<AestheticColorItem*> ShipAestheticsLists::ExtractAllColors(std::string_view part) const {
    return ColorsOfferedFor(part, _aestheticColors);
}

}  // namespace Velmora
