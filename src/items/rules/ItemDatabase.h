#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "items/rules/ItemIds.h"

namespace Velmora {

class GunItem;
class HatItem;
struct ItemBalanceClass;
class SO_AestheticColors;
class SO_Figurine;
class SO_Railings;
class SO_SailCrest;
class SuitItem;
class SwordItem;

class SO_Hats final : public Asset {
public:
    VELMORA_FIELDS(hats)

    std::vector<HatItem*> hats;
};

class SO_Suits final : public Asset {
public:
    VELMORA_FIELDS(suits)

    std::vector<SuitItem*> suits;
};

class SO_Swords final : public Asset {
public:
    /// The sword, ready to fight with, or null.
    SwordItem* ExtractSword(Swords swordID) const;

    VELMORA_FIELDS(swords)

    std::vector<SwordItem*> swords;
};

class SO_Guns final : public Asset {
public:
    VELMORA_FIELDS(guns)

    std::vector<GunItem*> guns;
};

/// The catalogue of every item. After a load, what the player owns is listed in the order it has here.
struct ItemDatabase {
    /// These three throw an `Error` for an id that the catalogue lacks.
    HatItem* ExtractHatItemWithEnum(Hats id) const;
    SuitItem* ExtractSuitItemWithEnum(Suits id) const;
    GunItem* ExtractGunItemWithEnum(Guns id) const;
    SwordItem* ExtractSwordItemWithEnum(Swords id) const { return _swords->ExtractSword(id); }

    /// Gives the items the figures of a balance table, for a designer. Throws an `Error` at a row with an unknown id.
    void InitializeBalanceData(const ItemBalanceClass& itemBalance) const;

    VELMORA_FIELDS(_hats, _suits, _swords, _guns, _sailCrests, _figurines, _railings, _colors)

    SO_Hats* _hats = nullptr;
    SO_Suits* _suits = nullptr;
    SO_Swords* _swords = nullptr;
    SO_Guns* _guns = nullptr;
    SO_SailCrest* _sailCrests = nullptr;
    SO_Figurine* _figurines = nullptr;
    SO_Railings* _railings = nullptr;
    SO_AestheticColors* _colors = nullptr;
};

}  // namespace Velmora
