#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// Eases its object toward a rotation, and then toward the direction from some object to the camera.
class CameraInterpolator final : public Component {
public:
    /// Each takes one frame's step.
    void InterpolateVirtualCamRotation(Quat rotation);
    void InterpolateVirtualCamRotation(const Object& seen);

    VELMORA_FIELDS(target, targetToLook, cameraRotationSmooth)

    /// While this is no rotation at all, nothing moves.
    Quat target = kNoRotation;
    Ref<Object> targetToLook;
    float cameraRotationSmooth = 0.5f;

private:
    void OnUpdate() override;
};

}  // namespace Velmora
