#pragma once

#include <vector>

#include "engine/data/Fields.h"

namespace Velmora {

enum class ResourceType;

enum class OrderEncounterEvent { Pirates, Storm, Debris };

struct PirateEncounterData {
    VELMORA_FIELDS(_chanceEventPerDay, _damage, _armor, _gold)

    int _chanceEventPerDay = 0;
    int _damage = 0;
    int _armor = 0;
    /// What they hand over when outgunned.
    int _gold = 0;
};

struct StormEncounterData {
    VELMORA_FIELDS(_chanceEventPerDay, _damage)

    int _chanceEventPerDay = 0;
    int _damage = 0;
};

struct DebrisEncounterData {
    VELMORA_FIELDS(_chanceEventPerDay, _resources, _quantity)

    int _chanceEventPerDay = 0;
    std::vector<ResourceType> _resources;
    /// A find is always smaller than this.
    int _quantity = 0;
};

/// What a day in one stretch of sea may bring. Chances are in percent.
struct ZoneEncountersData {
    VELMORA_FIELDS(_orderEncounterEvent, _pirateEncounterData, _stormEncounterData, _debrisEncounterData)

    /// The order in which the kinds are tried.
    std::vector<OrderEncounterEvent> _orderEncounterEvent = std::vector(3, OrderEncounterEvent::Pirates);
    PirateEncounterData _pirateEncounterData;
    StormEncounterData _stormEncounterData;
    DebrisEncounterData _debrisEncounterData;
};

}  // namespace Velmora
