#pragma once

#include "beatemup/level/objects/IInteractable.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Body;
}

namespace Velmora {

/// Fires its one ball, the way the ball faces.
class CannonInteractable final : public Component, public IInteractable {
public:
    void Interact(InteractableHandler* controller) override;

    VELMORA_FIELDS(_cannonball, _onFired)

private:
    void OnStart() override;

    Ref<Body> _cannonball;
    /// For its smoke, recoil and sound.
    Event<> _onFired;
    bool _cannonballFired = false;
};

}  // namespace Velmora
