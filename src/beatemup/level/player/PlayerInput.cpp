/*
 * Turns engine input into the player's commands, with one flag that silences them all.
 * InteractInput has to be polled every frame, because it also records the tap that MousePosition
 * returns later.
 */
#include "beatemup/level/player/PlayerInput.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Input.h"

namespace Velmora {

float PlayerInput::HorizontalInput() const {
    return _deactivate ? 0 : Input::Axis("Horizontal");
}

bool PlayerInput::JumpInput() const {
    return !_deactivate && Input::WasButtonPressed("Jump");
}

bool PlayerInput::InteractInput() {
    if (_deactivate) return false;
    RegisterWorldTap();
    return Input::WasButtonReleased("Interactable");
}

Vec2 PlayerInput::MousePosition() const {
    if (_deactivate) return Vec2(0);
    // With fewer than two touches the stored tap is used, since the finger that made it is already
    // up.
    return Input::Touches().size() < 2 ? _registeredTouch : Input::Touches().front().position;
}

void PlayerInput::RegisterWorldTap() {
    const Camera* const camera = Camera::Main();
    for (const Touch& touch : Input::Touches()) {
        if (touch.beganOnInterface || touch.cancelled || touch.phase != TouchPhase::Ended) continue;
        // A tap that hits no collider is skipped, and the earlier one stays.
        if (!camera || !Physics::Raycast(camera->ScreenToRay(touch.position))) continue;
        _registeredTouch = touch.position;
        return;
    }
}

}  // namespace Velmora
