/*
 * Keeps a character's facing and turns its model by yaw to match.
 */
#include "beatemup/combat/fighter/FlipCharacter.h"

namespace Velmora {

void FlipCharacter::UpdateFacingDirection(float horizontalInput, bool canRotate) {
    if (canRotate && horizontalInput != 0) _facingDirection = DirectionOf(horizontalInput);
}

void FlipCharacter::HandleFacingDirectionPlatformer(float horizontalInput, bool grounded, bool rotate) {
    if (!grounded && !rotate) return;
    // Zero input leaves the facing alone, but the model is still turned to it.
    UpdateFacingDirection(horizontalInput, true);
    Flip(_facingDirection);
}

void FlipCharacter::Flip(Direction targetDirection) const {
    const float pitch = ToEuler(_rotationTransform->Rotation()).x;
    // Pitch is kept, yaw becomes 90 or -90, and roll is cleared.
    _rotationTransform->SetRotation(FromEuler({pitch, 90 * SignOf(targetDirection), 0}));
}

}  // namespace Velmora
