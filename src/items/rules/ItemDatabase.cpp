/*
 * Looks up catalogue items by id and copies balance rows onto them. Hats, suits, guns and balance
 * rows go through `Require`, which throws for an unknown id, while swords return null.
 */
#include "items/rules/ItemDatabase.h"

#include "items/rules/BalanceTables.h"
#include "items/rules/ById.h"

namespace Velmora {

namespace {

template <class T, class Id>
T* Require(const std::vector<T*>& catalogue, Id id) {
    T* const item = FindById(catalogue, id);
    if (!item) throw Error("the catalogue has no item {}", EnumName(id));
    return item;
}

void ApplyRows(const auto& catalogue, const auto& rows) {
    // Each row replaces the item's whole `_data`. Rows are applied in order, so those before an
    // unknown id stay applied when it throws.
    for (const auto& row : rows) Require(catalogue, row._save._id)->_data = row;
}

}  // namespace

SwordItem* SO_Swords::ExtractSword(Swords swordID) const {
    SwordItem* const sword = FindById(swords, swordID);
    // Every successful lookup initializes the shared catalogue item again, not a copy.
    if (sword) sword->Initialize();
    return sword;
}

HatItem* ItemDatabase::ExtractHatItemWithEnum(Hats id) const {
    return Require(_hats->hats, id);
}

SuitItem* ItemDatabase::ExtractSuitItemWithEnum(Suits id) const {
    return Require(_suits->suits, id);
}

GunItem* ItemDatabase::ExtractGunItemWithEnum(Guns id) const {
    return Require(_guns->guns, id);
}

void ItemDatabase::InitializeBalanceData(const ItemBalanceClass& itemBalance) const {
    ApplyRows(_hats->hats, itemBalance._hatBalances);
    ApplyRows(_suits->suits, itemBalance._suitBalances);
    ApplyRows(_swords->swords, itemBalance._swordBalances);
    ApplyRows(_guns->guns, itemBalance._gunBalances);
}

}  // namespace Velmora
