#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

class ForgeWrapper;

/// Moves the point that the forge room's camera looks at from one anchor to the other as the camera runs along its
/// track, so that the room opens up as the camera comes in.
class InterpolateTwoTransforms final : public Component {
public:
    void SetPositionToStart();
    void SetPositionToEnd();

    bool MoveAim = false;

    VELMORA_FIELDS(_currentTransform, _startTransform, _endTransform, _virtualCamera, MoveAim)

private:
    void OnUpdate() override;

    Ref<Object> _currentTransform, _startTransform, _endTransform;
    Ref<VirtualCamera> _virtualCamera;
};

/// The smithy behind the forge tab: its camera comes in when the tab opens, and the smith idles and hammers.
class ForgeSceneController final : public Component {
public:
    static constexpr const char* kForgeSceneName = "06.Forge";
    /// Where on its track the camera comes to rest.
    static constexpr float kTargetCameraPathIndex = 2;
    /// Above that of the town's cameras, so that the room's takes over.
    static constexpr int kLivePriority = 15;

    void OnForgeSceneLoadedAction();
    void OnCraftAction();
    void OnSceneLeaveAction();

    VELMORA_FIELDS(_randomIdleRate, _chanceToPlayIdle, _trackSpeed, _forgeMeisterAnimator, _forgeWrapper, _forgeVcam1,
                   _interpolateTwoTransforms)

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    Routine Reveal();

    float _randomIdleRate = 6;
    float _chanceToPlayIdle = 1;
    float _trackSpeed = 1;
    Ref<Animator> _forgeMeisterAnimator;
    ForgeWrapper* _forgeWrapper = nullptr;
    Ref<VirtualCamera> _forgeVcam1;
    Ref<InterpolateTwoTransforms> _interpolateTwoTransforms;

    float _currentTimer = 0;
    Task _reveal;
};

}  // namespace Velmora
