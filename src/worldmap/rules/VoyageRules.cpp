/*
 * Works out a voyage's length and price, changing nothing.
 */
#include "worldmap/rules/VoyageRules.h"

#include "engine/core/Math.h"
#include "ship/rules/ShipModule.h"

namespace Velmora::VoyageRules {

int DaysFor(float distance, int crew, int sailSpeed) {
    constexpr int kPercentPerSpeed = 5;
    const int crewPercent = crew * 100 / Crew::maxCrew;
    // Half the full crew at speed 2 saves 5 percent, turning a distance of 20 into 19 days.
    const float percentSaved = static_cast<float>(crewPercent * kPercentPerSpeed * sailSpeed) / 100;
    return Truncate(distance - percentSaved * distance / 100);
}

int CostOf(int days, int dayPrice, float dayPricePerCrewMember, const ShipModule& ship) {
    // Wages are cut to whole coins per day, before the days multiply them.
    const int cost = days * (dayPrice + Truncate(dayPricePerCrewMember * static_cast<float>(ship.Crew._currentCrew)));
    return cost - ship._equipmentManager.BonusCostTravel(cost);
}

}  // namespace Velmora::VoyageRules
