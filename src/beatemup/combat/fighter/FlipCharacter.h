#pragma once

#include "beatemup/combat/rules/Direction.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"

namespace Velmora {

/// Which way along the level a character faces, and the turning of its model to match.
class FlipCharacter {
public:
    FlipCharacter() = default;
    explicit FlipCharacter(Object& rotationTransform) : _rotationTransform(&rotationTransform) {}

    bool IsFacingRight() const { return _facingDirection == Direction::Right; }
    /// -1 or 1.
    int GetDirection() const { return static_cast<int>(_facingDirection); }

    /// Changes the facing without turning the model.
    void UpdateFacingDirection(float horizontalInput, bool canRotate);
    /// Changes the facing and turns the model, on the ground or if `rotate` allows it in the air.
    void HandleFacingDirectionPlatformer(float horizontalInput, bool grounded, bool rotate);
    /// Turns the model without changing the facing.
    void Flip(Direction targetDirection) const;

    Direction _facingDirection = Direction::Right;

private:
    Ref<Object> _rotationTransform;
};

}  // namespace Velmora
