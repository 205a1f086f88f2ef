/*
 * Keeps the routes of the other ships in memory and counts them, in total or by port.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "ship/rules/ports/PortNames.h"

namespace Velmora {

struct AiShipRoute {
    Vec3 _currentPosition{0};
    PortNames _departurePort = PortNames::None;
    PortNames _destinationPort = PortNames::None;
};

/// The other ships' voyages. They outlast the map's scene but are not saved.
class WorldMapShipAIData final : public Asset {
public:
    int CurrentNumberOfShip() const { return static_cast<int>(_aiShips.size()); }
    // A route counts once even if it starts and ends at this port. Null entries are not allowed.
    int GetRoutesWithPortInIt(PortNames targetPort) const {
        return static_cast<int>(std::ranges::count_if(_aiShips, [targetPort](const auto& route) {
            return route->_departurePort == targetPort || route->_destinationPort == targetPort;
        }));
    }

    // Shared, so a change made through another pointer to a route shows here too.
    std::vector<std::shared_ptr<AiShipRoute>> _aiShips;
};

}  // namespace Velmora
