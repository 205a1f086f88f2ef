#pragma once

#include "engine/camera/Camera.h"

namespace Velmora::Engine {

class VirtualCamera;

/// Makes the `Camera` on its object show the leading virtual camera, blending when another takes the lead.
/// While it is disabled the camera is free to be moved by other code.
class CameraDriver final : public Component {
public:
    /// Called by the camera module, after the virtual cameras have moved.
    void Advance(float deltaTime);

    VELMORA_FIELDS(blendSeconds)

    /// 0 cuts.
    float blendSeconds = 1;

private:
    struct Shot {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Lens lens;
    };

    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> _camera;
    Ref<VirtualCamera> _leader;
    bool _hasShown = false;
    Shot _shown;
    Shot _blendStart;
    float _blend = 1;
};

}  // namespace Velmora::Engine
