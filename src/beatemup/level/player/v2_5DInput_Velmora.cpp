/*
 * Switches the player's controls on and off without overriding content. OnCreate records which
 * inputs were in use at the start, and later calls combine the request with that record, so it
 * must run before any of them.
 */
#include "beatemup/level/player/v2_5DInput_Velmora.h"

namespace Velmora {

void v2_5DInput_Velmora::OnCreate() {
    CharacterInput::OnCreate();
    _horizontalInputIsUsed = _horizontalInput.useInput;
    _crouchInputIsUsed = _crouchInput.useInput;
    _jumpInputIsUsed = _jumpInput.useInput;
}

void v2_5DInput_Velmora::ActivateAllControls(bool activate) {
    _horizontalInput.useInput = activate && _horizontalInputIsUsed;
    ActivateJumpAndCrouch(activate);
}

void v2_5DInput_Velmora::ActivateJumpAndCrouch(bool activate) {
    _crouchInput.useInput = activate && _crouchInputIsUsed;
    _jumpInput.useInput = activate && _jumpInputIsUsed;
}

void v2_5DInput_Velmora::FaceMovement() {
    if (!RestrictRotation) CharacterInput::FaceMovement();
}

}  // namespace Velmora
