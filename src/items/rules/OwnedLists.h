#pragma once

#include <vector>

#include "items/rules/ItemIds.h"
#include "ship/rules/cosmetics/CosmeticIds.h"

// What the player owns, as pointers into the catalogues. No list refuses a duplicate, so whoever hands out a reward
// asks first. Something of a kind that a list is not for is ignored, and counts as not owned.
namespace Velmora {

class AestheticColorItem;
class Blueprint;
class Blueprint_Gun;
class Blueprint_Hat;
class Blueprint_Suit;
class Blueprint_Sword;
class EquipmentItem;
class FigurineItem;
class GunItem;
class HatItem;
class Item;
class RailingItem;
class SailCrestItem;
class SuitItem;
class SwordItem;

struct EquipmentLists {
    void AddItemToList(Item* item);
    bool CheckIfItemIsForged(const Item* item) const;
    bool CheckIfItemIsForged(const Blueprint* blueprint) const;
    std::vector<EquipmentItem*> OfType(EquipmentType type) const;

    std::vector<HatItem*> _hatItems;
    std::vector<SuitItem*> _suitItems;
    std::vector<SwordItem*> _swordItems;
    std::vector<GunItem*> _gunItems;
};

struct BlueprintLists {
    void AddBlueprintToCorrespondingList(Blueprint* blueprint);
    /// Takes out one copy, if there is any.
    void Remove(const Blueprint* blueprint);
    bool CheckIfBlueprintIsInLists(const Blueprint* blueprint) const;
    std::vector<Blueprint*> OfType(EquipmentType type) const;
    /// Hats, suits, swords, then guns.
    std::vector<Blueprint*> GetAllBlueprints() const;

    std::vector<Blueprint_Hat*> _hatItems;
    std::vector<Blueprint_Suit*> _suitItems;
    std::vector<Blueprint_Sword*> _swordItems;
    std::vector<Blueprint_Gun*> _gunItems;
};

struct ShipAestheticsLists {
    void AddItemToTheCorrectList(Item* item);
    bool CheckIfItemIsInTheLists(const Item* item) const;

    /// Each is null if it is not owned.
    SailCrestItem* ExtractSailCrestItem(SailCrests targetId) const;
    FigurineItem* ExtractFigurineItem(Figurines targetId) const;
    RailingItem* ExtractRailingItem(Railings targetId) const;
    AestheticColorItem* ExtractAestheticColor(AestheticColors targetId) const;

    /// The owned colours that are offered for one of `PartKey`.
    std::vector<AestheticColorItem*> ExtractAllColors(std::string_view part) const;
    std::vector<AestheticColorItem*> ExtractAllSailColors() const { return ExtractAllColors(PartKey::kSail); }
    std::vector<AestheticColorItem*> ExtractAllCrestColors() const { return ExtractAllColors(PartKey::kCrest); }
    std::vector<AestheticColorItem*> ExtractAllHullColors() const { return ExtractAllColors(PartKey::kHull); }
    std::vector<AestheticColorItem*> ExtractAllRailingColors() const { return ExtractAllColors(PartKey::kRailing); }

    std::vector<SailCrestItem*> _sailCrests;
    std::vector<FigurineItem*> _figurines;
    std::vector<RailingItem*> _railings;
    std::vector<AestheticColorItem*> _aestheticColors;
};

}  // namespace Velmora
