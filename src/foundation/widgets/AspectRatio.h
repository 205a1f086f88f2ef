#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class DollyTrack;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

/// Puts a camera on another track on a screen of one shape.
class CameraTrackBasedOnAspect final : public Component {
public:
    VELMORA_FIELDS(_vcam, _aspectRatio, _targetPath)

private:
    void OnStart() override;

    Ref<VirtualCamera> _vcam;
    Vec2 _aspectRatio{16, 9};
    Ref<DollyTrack> _targetPath;
};

/// Shrinks an object the more, the further the screen's shape is from the one it was made for.
class DirectResoloutionProportionScale final : public Component {
public:
    VELMORA_FIELDS(_targetObject, _rootAspectValue)

private:
    void OnEnable() override;

    Ref<Object> _targetObject;
    float _rootAspectValue = 16.0f / 9;
};

/// Scales its object by the first factor listed for the screen's shape.
class ScaleByAspectRatio final : public Component {
public:
    struct ScaleInfo {
        VELMORA_FIELDS(_aspect, _scaleFactor)

        Vec2 _aspect{16, 9};
        float _scaleFactor = 1;
    };

    float GetScaleFactor() const;

    VELMORA_FIELDS(_scales)

private:
    void OnCreate() override { Owner().SetLocalScale(Vec3(GetScaleFactor())); }

    std::vector<ScaleInfo> _scales;
};

}  // namespace Velmora
