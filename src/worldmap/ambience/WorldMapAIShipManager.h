#pragma once

#include "engine/scene/Component.h"
#include "worldmap/rules/WorldMapShipAIData.h"

namespace Velmora {

class WorldMapAIShipPool;
class WorldMapPortsManager;

/// How busy the sea is once that many pieces of fog have lifted.
struct NumberOfAiShips {
    VELMORA_FIELDS(_count, _zoneUnlocked, _minTime, _maxTime)

    int _count = 0;
    int _zoneUnlocked = 0;
    /// Seconds between two attempts to send out a ship.
    float _minTime = 0;
    float _maxTime = 0;
};

/// Sends other ships between the open ports.
class WorldMapAIShipManager final : public Component {
public:
    VELMORA_FIELDS(_worldMapPortsManager, _worldMapShipAIData, _worldMapAIShipPool, _unlockedZonesToShipCount)

private:
    static constexpr int kMostRoutesAtAPort = 2;

    void OnStart() override;
    void OnUpdate() override;
    void PlaceAllExistingShips();
    void DecideAvailablePorts();
    void DecideMaximumNumberOfShipsAndSpawnIntervals();
    void DecideToSpawnShip();
    /// Puts a ship on the route and lists it. Without a ship to spare, the route is dropped.
    void Launch(const std::shared_ptr<AiShipRoute>& route);
    Vec3 BerthOf(PortNames port) const;

    Ref<WorldMapPortsManager> _worldMapPortsManager;
    WorldMapShipAIData* _worldMapShipAIData = nullptr;
    Ref<WorldMapAIShipPool> _worldMapAIShipPool;
    std::vector<NumberOfAiShips> _unlockedZonesToShipCount;

    std::vector<PortNames> _openPorts;
    NumberOfAiShips _traffic;
    float _currentCooldown = 0;
};

}  // namespace Velmora
