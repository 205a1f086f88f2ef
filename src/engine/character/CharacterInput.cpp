/*
 * Passes the player's axis and button presses to the motor each frame, and turns the character
 * towards its movement unless it strafes.
 */
#include "engine/character/CharacterInput.h"

#include "engine/character/CharacterMotor.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace Velmora::Engine {

float InputBinding::Axis() const {
    return useInput ? Input::Axis(name) : 0;
}

bool InputBinding::WasPressed() const {
    return useInput && Input::WasButtonPressed(name);
}

void CharacterInput::OnCreate() {
    _motor = Owner().Get<CharacterMotor>();
}

void CharacterInput::OnUpdate() {
    if (Time::Scale() == 0) return;
    // A lock writes 0; otherwise the motor would go on with the last axis value.
    _motor->_input = _lockInput ? 0 : _horizontalInput.Axis();
    if (_lockInput) return;
    if (_crouchInput.WasPressed()) _motor->Crouch();
    if (_jumpInput.WasPressed()) _motor->Jump();
    FaceMovement();
}

void CharacterInput::FaceMovement() {
    constexpr float kDeadZone = 0.1f;
    // An input of 0.05 still reaches the motor but does not turn the character.
    if (!_motor->_isStrafing && std::abs(_motor->_input) > kDeadZone) _motor->RotateToDirection(_motor->_input);
}

}  // namespace Velmora::Engine
