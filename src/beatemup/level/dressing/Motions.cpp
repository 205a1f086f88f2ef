/*
 * Each component moves its own object a little per frame or physics step, from the clock, another
 * object or the camera.
 */
#include "beatemup/level/dressing/Motions.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Time.h"

namespace Velmora {

void OnWaterFloatingObject::OnUpdate() {
    const auto swell = static_cast<float>(std::sin(Time::Now() * _floatingSpeed));
    // Measured from the starting position rather than added up, so the bobbing cannot drift.
    Owner().SetPosition(_initialPos + kUp * (_floatingRange * swell));
}

void RotateOverVelocity::OnLateUpdate() {
    const Vec3 position = _observedTransform->Position();
    const float degrees = (position.x - _lastPosition.x) * _speedToVelocityRatio * Time::Delta();
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(degrees, kRight));
    _lastPosition = position;
}

void LookAt::OnUpdate() {
    if (target) Owner().LookAt(target->Position());
}

void LookAtMainCamera::OnUpdate() {
    const Camera* const camera = Camera::Main();
    if (!camera) return;
    const Vec3 toCamera = (camera->Owner().Position() - Owner().Position()) * Vec3(1, 0, 1);
    // Covers a share of the remaining turn: a damping of 10 and a frame of 0.02 seconds give a
    // fifth of it.
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(toCamera), Time::Delta() * _damping));
}

void FollowPositionFixedUpdate::OnStep() {
    if (!_targetObject) return;
    // The offset is along the world's axes and does not turn with the target.
    Owner().SetPosition(_targetObject->Position() + _offset);
    if (_followScale) Owner().SetLocalScale(_targetObject->LocalScale());
}

void AutoRotateZ::OnUpdate() {
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(rotationSpeed * Time::Delta(), kUp));
}

}  // namespace Velmora
