#pragma once

#include "engine/character/CharacterInput.h"

namespace Velmora {

/// The player's running, jumping and crouching controls.
class v2_5DInput_Velmora final : public CharacterInput {
public:
    /// Never switches on an input that content has switched off.
    void ActivateAllControls(bool activate);
    void ActivateJumpAndCrouch(bool activate);

    VELMORA_HANDLERS_WITH(Component, ActivateAllControls)

    /// She is not turned to where she is going.
    bool RestrictRotation = false;

private:
    void OnCreate() override;
    void FaceMovement() override;

    bool _horizontalInputIsUsed = true;
    bool _crouchInputIsUsed = true;
    bool _jumpInputIsUsed = true;
};

}  // namespace Velmora
