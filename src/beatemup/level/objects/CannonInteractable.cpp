/*
 * Holds the cannonball still until the first interaction, then releases it, pushes it forward and
 * destroys it some seconds later.
 */
#include "beatemup/level/objects/CannonInteractable.h"

#include "beatemup/level/objects/InteractableHandler.h"
#include "engine/physics/Body.h"

namespace Velmora {

void CannonInteractable::OnStart() {
    if (_cannonball) _cannonball->isKinematic = true;
}

void CannonInteractable::Interact(InteractableHandler* controller) {
    constexpr float kForce = 1000;
    constexpr float kBallSeconds = 5;
    if (!_cannonball || _cannonballFired) return;
    _cannonballFired = true;
    if (controller) controller->ReachOut();
    // Has to come before the push, since a kinematic body doesn't respond to forces.
    _cannonball->isKinematic = false;
    _cannonball->AddForce(_cannonball->Owner().Forward() * kForce);
    _cannonball->After(kBallSeconds, [ball = _cannonball] { ball->Owner().Destroy(); });
    _onFired.Raise();
}

}  // namespace Velmora
