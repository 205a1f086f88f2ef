#pragma once

namespace Velmora {

class ShipModule;

namespace VoyageRules {

/// A day for each whole unit of the route, less five percent for each point of speed that the crew can use.
int DaysFor(float distance, int crew, int sailSpeed);
/// Provisions and wages, less the captain's charisma.
int CostOf(int days, int dayPrice, float dayPricePerCrewMember, const ShipModule& ship);

}  // namespace VoyageRules
}  // namespace Velmora
