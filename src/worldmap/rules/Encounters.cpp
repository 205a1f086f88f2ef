/*
 * Decides how encounters turn out, without touching the ship. Pirates and storms share one
 * comparison of strengths, whose result falls below, inside or above a configured band. Debris is
 * a random pick from the sea's goods.
 */
#include "worldmap/rules/Encounters.h"

#include "engine/core/Math.h"
#include "engine/platform/Random.h"

namespace Velmora {
namespace {

/// Picks an outcome by the ship's lead in percent: 100 at twice the enemy's strength, -100 at half.
template <class Outcome>
Outcome ByStrength(float ship, int enemyStrength, const ResultConstraint& band, Outcome low, Outcome middle,
                   Outcome high) {
    // These checks keep zero out of both divisions below. A ship without strength gets the low
    // outcome even against an enemy that has none either, because it is tested first.
    if (ship <= 0) return low;
    if (enemyStrength <= 0) return high;
    const auto enemy = static_cast<float>(enemyStrength);
    // Dividing the stronger by the weaker keeps the scale even on both sides: 150 against 100
    // gives 50, 100 against 150 gives -50, and equals give 0.
    const int lead = ship > enemy ? Truncate(ship / enemy * 100) - 100 : 100 - Truncate(enemy / ship * 100);
    if (band.InRange(lead, 0)) return middle;
    return static_cast<float>(lead) < band._minValue ? low : high;
}

}  // namespace

PirateEncounterResult Pirates::CalculateBattleResult(float shipPowerResult,
                                                     const ResultConstraint& encounterResultConstraint) const {
    using enum PirateEncounterResult;
    return ByStrength(shipPowerResult, PirateDamage() + PirateDefense(), encounterResultConstraint, Bad, Neutral, Good);
}

StormEncounterResult Storm::CalculateStormConsequencesResult(float shipArmorResult,
                                                             const ResultConstraint& encounterResultConstraint) const {
    using enum StormEncounterResult;
    // The names run the other way here: Bad is the mildest outcome, for a ship well above the
    // band.
    return ByStrength(shipArmorResult, _stormEncounterData._damage, encounterResultConstraint, Worst, ReallyBad, Bad);
}

ResultDebrisResource Debris::GetRandomizedDebrisResource() const {
    if (_debrisEncounterData._resources.empty()) return {};
    return {Random::Pick(_debrisEncounterData._resources), Random::Range(1, _debrisEncounterData._quantity)};
}

}  // namespace Velmora
