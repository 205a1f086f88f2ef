#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

class CharacterMotor;

/// A virtual axis or button that can be switched off.
struct InputBinding {
    float Axis() const;
    bool WasPressed() const;

    VELMORA_FIELDS(name, useInput)

    std::string name;
    bool useInput = true;
};

/// Hands the player's input to the `CharacterMotor` beside it. List it first, or the motor hears a frame late.
class CharacterInput : public Component {
public:
    VELMORA_FIELDS(_horizontalInput, _jumpInput, _crouchInput)

    InputBinding _horizontalInput{"Horizontal"};
    InputBinding _jumpInput{"Jump"};
    InputBinding _crouchInput{"Crouch"};
    /// Shuts out all three, whatever their own switches say.
    bool _lockInput = false;

protected:
    void OnCreate() override;
    /// Turns the character to where it is going.
    virtual void FaceMovement();

    Ref<CharacterMotor> _motor;

private:
    void OnUpdate() override;
};

}  // namespace Velmora::Engine
