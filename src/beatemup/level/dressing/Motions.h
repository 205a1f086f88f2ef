#pragma once

#include "engine/scene/Component.h"

// Small movements that keep scenery alive.
namespace Velmora {

/// Bobs up and down.
class OnWaterFloatingObject final : public Component {
public:
    VELMORA_FIELDS(_floatingRange, _floatingSpeed)

private:
    void OnStart() override { _initialPos = Owner().Position(); }
    void OnUpdate() override;

    float _floatingRange = 0;
    float _floatingSpeed = 0;  // radians a second
    Vec3 _initialPos{0};
};

/// A wheel, which turns about its own x axis as its carrier moves along the level.
class RotateOverVelocity final : public Component {
public:
    VELMORA_FIELDS(_speedToVelocityRatio, _observedTransform)

private:
    void OnStart() override { _lastPosition = _observedTransform->Position(); }
    /// Late, so that the carrier has moved whichever of the two comes first in the scene.
    void OnLateUpdate() override;

    float _speedToVelocityRatio = 1;
    Ref<Object> _observedTransform;
    Vec3 _lastPosition{0};
};

class LookAt final : public Component {
public:
    VELMORA_FIELDS(target)

private:
    void OnUpdate() override;

    Ref<Object> target;
};

/// Turns toward the camera, staying upright.
class LookAtMainCamera final : public Component {
public:
    VELMORA_FIELDS(_damping)

private:
    void OnUpdate() override;

    float _damping = 10;
};

class FollowPositionFixedUpdate final : public Component {
public:
    VELMORA_FIELDS(_targetObject, _followScale, _offset)

private:
    void OnStep() override;

    Ref<Object> _targetObject;
    bool _followScale = false;
    Vec3 _offset{0};
};

/// Despite its name, it spins about its own y axis.
class AutoRotateZ final : public Component {
public:
    VELMORA_FIELDS(rotationSpeed)

private:
    void OnUpdate() override;

    float rotationSpeed = 1;  // degrees a second
};

}  // namespace Velmora
