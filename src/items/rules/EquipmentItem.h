#pragma once

#include <map>
#include <vector>

#include "beatemup/combat/rules/CombatIds.h"
#include "beatemup/combat/rules/SwordEffects.h"
#include "engine/core/Color.h"
#include "foundation/base/Item.h"
#include "foundation/base/ObjectData.h"
#include "items/rules/ItemIds.h"

namespace Velmora::Engine {
class Model;
}

namespace Velmora {

enum class EquipmentStatType { Luck, Charisma, Seamanship };

/// Points that an item gives its wearer in one of the three stats.
class EquippedStat : public Asset {
public:
    VELMORA_FIELDS(_points)

    int _points = 1;
};
class Luck final : public EquippedStat {};
class Charisma final : public EquippedStat {};
class Seamanship final : public EquippedStat {};

/// Something the captain wears. There is one asset per id, which owners, blueprints and fighters all point at.
class EquipmentItem : public Item {
public:
    int Luck() const { return Points(EquipmentStatType::Luck); }
    int Charisma() const { return Points(EquipmentStatType::Charisma); }
    int Seamanship() const { return Points(EquipmentStatType::Seamanship); }
    /// Only the first stat of a kind counts.
    int Points(EquipmentStatType type) const;

    virtual EquipmentType Type() const = 0;
    /// The armour of a hat or a suit, the damage of a sword or a gun.
    virtual int Strength() const = 0;

    VELMORA_FIELDS_WITH(Item, _prefab, _equippedStats)

    const Model* _prefab = nullptr;
    std::vector<EquippedStat*> _equippedStats;
};

struct ArmorBalanceData {
    int Strength() const { return _armor; }

    VELMORA_FIELDS(_armor)

    int _armor = 0;
};

struct GunBalanceData {
    int Strength() const { return _damage; }

    VELMORA_FIELDS(_damage)

    int _damage = 0;
};

struct SwordBalanceData {
    int Strength() const { return _damage; }

    VELMORA_FIELDS(_damage)

    int _damage = 0;
    /// These two are filled in by `SwordItem::Initialize`.
    SpecialAbilityData _specialAbility;
    AttackModifiers _attackModifiers;
};

using HatItemData = ObjectData<SaveData<Hats>, ArmorBalanceData>;
using SuitItemData = ObjectData<SaveData<Suits>, ArmorBalanceData>;
using SwordItemData = ObjectData<SaveData<Swords>, SwordBalanceData>;
using GunItemData = ObjectData<SaveData<Guns>, GunBalanceData>;

/// What the four kinds share, given the record that holds a kind's id and figures.
template <EquipmentType kType, class TData>
class EquipmentKind : public EquipmentItem {
public:
    auto ID() const { return _data._save._id; }
    EquipmentType Type() const override { return kType; }
    int Strength() const override { return _data._balance.Strength(); }

    VELMORA_FIELDS_WITH(EquipmentItem, _data)

    TData _data;
};

class HatItem final : public EquipmentKind<EquipmentType::Hat, HatItemData> {};

class GunItem final : public EquipmentKind<EquipmentType::Gun, GunItemData> {};

/// Its model is the whole outfit, colours included.
class SuitItem final : public EquipmentKind<EquipmentType::Suit, SuitItemData> {};

class SwordItem final : public EquipmentKind<EquipmentType::Sword, SwordItemData> {
public:
    /// Gives the sword the effects of all swords plus its own bonuses. Calling it again changes nothing.
    void Initialize();
    /// Counts a hit toward the effect of that part of the body. A sword that was never initialised has none.
    void ApplyAttackEffects(SwordEffectTarget& target, AttackPosition attackPosition) const;

    VELMORA_FIELDS_WITH(EquipmentKind, _swordAttackEffects)

    std::vector<AttackEffectBonus*> _swordAttackEffects;
    /// What each kind of attack multiplies the damage by.
    std::map<AttackType, float> _attackModifiers;
    std::map<AttackPosition, const SwordAttackEffect*> _attackEffectsDict;

private:
    void CheckIfBonusesAreAdded();
};

}  // namespace Velmora
