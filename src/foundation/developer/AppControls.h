#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Velmora {

/// For a demonstration scene: dragging turns the camera, and a button leads to the next scene.
class AppControls final : public Component {
public:
    void LoadNextScene() const;

    VELMORA_FIELDS(sceneName, cameraControl, camera)
    VELMORA_HANDLERS(LoadNextScene)

    std::string sceneName;
    bool cameraControl = false;
    Ref<Object> camera;

private:
    void OnUpdate() override;
    void RotateCamera();

    /// Nothing while no drag is under way.
    std::optional<Vec2> lastPosition;
};

}  // namespace Velmora
