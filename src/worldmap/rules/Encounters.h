/*
 * Wraps each kind of encounter's zone data with the rule that settles it. The caller brings the
 * ship's strength and the band for an even match, and gets back an outcome or a find to apply.
 */
#pragma once

#include "ship/rules/trade/ResourceType.h"
#include "worldmap/rules/EncounterResults.h"
#include "worldmap/rules/ZoneEncountersData.h"

namespace Velmora {

enum class EncountersType { pirates, storm, travel, debris, pirateGood, pirateBad, pirateNeutral, reachInPort, none };

/// Goods found or lost at sea.
struct ResultDebrisResource {
    // The defaults stand for no goods at all, so test the type before using the quantity.
    ResourceType _resourceType = ResourceType::None;
    int _quantity = 0;
};

struct Pirates {
    int PirateDamage() const { return _piratesEncounterData._damage; }
    int PirateDefense() const { return _piratesEncounterData._armor; }
    // The ship's power is weighed against damage and armor added together.
    PirateEncounterResult CalculateBattleResult(float shipPowerResult,
                                                const ResultConstraint& encounterResultConstraint) const;

    PirateEncounterData _piratesEncounterData;
};

struct Storm {
    // Only the storm's damage counts against the ship's armor.
    StormEncounterResult CalculateStormConsequencesResult(float shipArmorResult,
                                                          const ResultConstraint& encounterResultConstraint) const;

    StormEncounterData _stormEncounterData;
};

struct Debris {
    /// Nothing, in a sea that lists no goods.
    ResultDebrisResource GetRandomizedDebrisResource() const;

    DebrisEncounterData _debrisEncounterData;
};

}  // namespace Velmora
