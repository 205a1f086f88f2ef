#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class NavAgent;
class SpriteView;
}  // namespace Velmora::Engine

namespace Velmora {

struct AiShipRoute;

/// A ship that crosses the chart for show.
class WorldMapAIShip final : public Component {
public:
    void SetDeparture(Vec3 source);
    void StartTravel(Vec3 destination);
    void ActivateShip();
    void DeactivateShip();

    VELMORA_FIELDS(_agent, _shipSprite)

    Event<> _onDestinationReached;
    std::shared_ptr<AiShipRoute> _route;

private:
    static constexpr float kMinDistanceToReach = 0.1f;

    void OnUpdate() override;
    Routine FadeOut();

    Ref<NavAgent> _agent;
    Ref<SpriteView> _shipSprite;
    bool _destinationReached = false;
};

/// Lends out the hidden ships below it, in turn.
class WorldMapAIShipPool final : public Component {
public:
    /// Null when all are at sea.
    WorldMapAIShip* PullShip();
    void PushShip(WorldMapAIShip& ship);

private:
    void OnCreate() override;

    std::vector<Ref<WorldMapAIShip>> _availableShips;
    /// Out at sea, in the order they were lent.
    std::vector<Ref<WorldMapAIShip>> _unavailableShips;
};

}  // namespace Velmora
