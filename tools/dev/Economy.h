#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dev/Simulation.h"

namespace Velmora::Dev {

/// What the ports of one zone of the fog pay, as a new game's markets stand, for a full crew with a new ship's hold.
struct ZoneEconomy {
    int zone = 0;
    int ports = 0;
    /// Of the best hold to carry from a port to one of its three nearest in the zone, after the fare; medians.
    int tripProfit = 0, tripFare = 0;
    /// The ports from which some such trip earns at least twice its fare.
    int goodTrips = 0;
    /// A contract's pay over the cost of its goods in the zone's cheapest market, and a board level's gold; medians.
    int contractNet = 0, levelGold = 0;
    double tradePerMinute = 0, contractPerMinute = 0, levelPerMinute = 0;
    /// Things to buy that belong to the zone, cheapest first: the parts' levels and the forge's prices.
    std::vector<std::pair<std::string, int>> wants;
    std::optional<int> cheapestWant;
    /// The dearest step from one want to the next, in minutes of the zone's best earnings.
    double longestWait = 0;
    /// Of the zone's ports, the most levels that a wreck with no gold and no crew must win to mend, hire and sail.
    double worstRecovery = 0;
};

/// Also gives the most that buying a lot and selling it back at once earns anywhere, and where.
std::vector<ZoneEconomy> MeasureEconomy(const GameOptions& options, std::string& roundTrip, int& roundTripGain);

}  // namespace Velmora::Dev
