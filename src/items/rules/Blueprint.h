#pragma once

#include <string>

#include "items/rules/EquipmentItem.h"

namespace Velmora {

class InventoryManager;

struct BlueprintBalance {
    VELMORA_FIELDS(_name, _description, _cost)

    std::string _name;
    std::string _description;
    int _cost = 0;
};

template <class TEnum>
struct BlueprintBalanceRow : BlueprintBalance {
    VELMORA_FIELDS_WITH(BlueprintBalance, _id)

    TEnum _id{};
};

/// The recipe for one piece of equipment, which the forge uses up.
class Blueprint : public Asset {
public:
    virtual EquipmentItem* GetItem() const = 0;
    /// Swaps the blueprint for its item. It neither pays nor checks that the blueprint is owned.
    void Forge(InventoryManager& inventory) const;

    VELMORA_FIELDS(_balance, _icon)

    /// A name or a description that is left out is the item's.
    BlueprintBalance _balance;
    const Sprite* _icon = nullptr;

protected:
    void OnLoad() override;
};

template <class TItem, class TEnum>
class BlueprintKind : public Blueprint {
public:
    TEnum ID() const { return _id; }
    TItem* GetItem() const override { return _item; }
    /// Takes a row of the designer's table, whatever the kind.
    void LoadHatValues(const BlueprintBalanceRow<TEnum>& row) {
        _balance = row;
        _id = row._id;
    }

    VELMORA_FIELDS_WITH(Blueprint, _item)

    /// What saves know it by: its item's id.
    TEnum _id{};
    TItem* _item = nullptr;

private:
    void OnLoad() override {
        Blueprint::OnLoad();
        _id = _item->ID();
    }
};

class Blueprint_Hat final : public BlueprintKind<HatItem, Hats> {};
class Blueprint_Suit final : public BlueprintKind<SuitItem, Suits> {};
class Blueprint_Sword final : public BlueprintKind<SwordItem, Swords> {};
class Blueprint_Gun final : public BlueprintKind<GunItem, Guns> {};

}  // namespace Velmora
