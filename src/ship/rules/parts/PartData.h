/*
 * Describes a ship part both as it is saved and as its table defines it. A saved part is just a
 * level and hit points; each kind's row adds its own figures to the shared ones, and `Stat` gives
 * them as one number to code that treats the kinds alike.
 */
#pragma once

#include <string>

#include "engine/data/Fields.h"

namespace Velmora {

// The order is also the index into `ShipComponents::Parts` and the array in `ShipUpgrades::Of`, so
// they must change together.
enum class ShipComponentType { Cannon, Sails, Hull, CrowNest, Hold };

struct ShipPartSaveData {
    VELMORA_FIELDS(_currentHp, _level)

    int _currentHp = 0;
    int _level = 0;
};

/// A part at one level.
struct PartData {
    VELMORA_FIELDS(_name, description, maxHp, cost)

    std::string _name;
    std::string description;
    int maxHp = 0;
    /// The price of the upgrade into this level.
    int cost = 0;
};

struct SailData : PartData {
    int Stat() const { return speed; }
    VELMORA_FIELDS_WITH(PartData, speed)
    int speed = 0;
};

struct HullData : PartData {
    int Stat() const { return defense; }
    VELMORA_FIELDS_WITH(PartData, defense)
    int defense = 0;
};

struct CannonData : PartData {
    int Stat() const { return damage; }
    VELMORA_FIELDS_WITH(PartData, damage)
    int damage = 0;
};

struct CrowNestData : PartData {
    int Stat() const { return lineOfSight; }
    VELMORA_FIELDS_WITH(PartData, lineOfSight)
    int lineOfSight = 0;
};

struct HoldData : PartData {
    // 4 containers of 25 give 100.
    int Stat() const { return nrContainere * containerCapacity; }
    VELMORA_FIELDS_WITH(PartData, nrContainere, containerCapacity)
    int nrContainere = 0;
    int containerCapacity = 0;
};

}  // namespace Velmora
