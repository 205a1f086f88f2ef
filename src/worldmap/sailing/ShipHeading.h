#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class NavAgent;
class SpriteView;
}  // namespace Velmora::Engine

namespace Velmora {

/// Keeps a ship that is drawn from the side, bow to the right, from sailing backwards, and rocks it on the swell.
class ShipHeading final : public Component {
public:
    VELMORA_FIELDS(_agent, _sprite, _rockDegrees, _rockSeconds)

private:
    void OnLateUpdate() override;

    Ref<NavAgent> _agent;
    Ref<SpriteView> _sprite;
    float _rockDegrees = 4;
    float _rockSeconds = 1.6f;
};

}  // namespace Velmora
