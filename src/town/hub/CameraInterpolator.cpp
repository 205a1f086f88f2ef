/*
 * Takes up to two easing steps a frame, the second starting from the rotation that the first has
 * just set.
 */
#include "town/hub/CameraInterpolator.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Time.h"

namespace Velmora {

void CameraInterpolator::OnUpdate() {
    // This also stops the look step, even when targetToLook is set.
    if (target == kNoRotation) return;
    if (Owner().Rotation() != target) InterpolateVirtualCamRotation(target);
    if (targetToLook) InterpolateVirtualCamRotation(*targetToLook);
}

void CameraInterpolator::InterpolateVirtualCamRotation(Quat rotation) {
    const Quat current = Owner().Rotation();
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // sign to turn the shorter way.
    const Quat nearer = glm::dot(current, rotation) < 0 ? -rotation : rotation;
    Owner().SetRotation(glm::normalize(Lerp(current, nearer, Time::Delta() * cameraRotationSmooth)));
}

void CameraInterpolator::InterpolateVirtualCamRotation(const Object& seen) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Quat toCamera = LookRotation(camera->Owner().Position() - seen.Position());
    Owner().SetRotation(Slerp(Owner().Rotation(), toCamera, cameraRotationSmooth * Time::Delta()));
}

}  // namespace Velmora
