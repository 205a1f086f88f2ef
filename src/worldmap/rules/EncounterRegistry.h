#pragma once

#include <memory>
#include <string>
#include <vector>

#include "worldmap/rules/Encounters.h"

namespace Velmora {

/// What the voyage log is told of one encounter.
struct EncounterEntryData {
    virtual ~EncounterEntryData() = default;
    virtual std::string ClassName() const = 0;
    /// For finding faults.
    virtual std::string ToString() const { return ClassName(); }

    /// The day of the voyage, from 1.
    int _day = 0;
};

struct PiratesEntryData final : EncounterEntryData {
    std::string ClassName() const override { return "PiratesEntryData"; }
    std::string ToString() const override;

    std::string _pirateName;
    /// Won, before luck, or lost. Never negative.
    int _changedGold = 0;
    int _lostHp = 0;
    int _lostCrew = 0;
    ResultDebrisResource _resourceLost;
    PirateEncounterResult _pirateEncounterResult = PirateEncounterResult::Good;
    int _shipDamage = 0;
    int _shipDefense = 0;
    int _pirateDamage = 0;
    int _pirateDefense = 0;
};

struct StormEntryData final : EncounterEntryData {
    std::string ClassName() const override { return "StormEntryData"; }
    std::string ToString() const override;

    int _lostCrew = 0;
    int _lostHealth = 0;
    StormEncounterResult _stormEncounterResult = StormEncounterResult::Bad;
};

/// Either goods taken aboard, or the gold they fetched because the hold had no room.
struct DebrisEntryData final : EncounterEntryData {
    std::string ClassName() const override { return "DebrisEntryData"; }
    std::string ToString() const override;

    ResourceType _resourceType = ResourceType::None;
    int _quantity = 0;
    int _gold = 0;
};

using EncounterEntry = std::shared_ptr<const EncounterEntryData>;

/// The encounters of one voyage, in order. The log keeps a copy.
struct EncounterRegistry {
    std::string ToString() const;

    std::vector<EncounterEntry> _encounterEntryData;
};

}  // namespace Velmora
