#pragma once

#include "beatemup/level/rules/GameViewSection.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class AnimationGraph;
}

namespace Velmora {

class CameraManager;
class InteractableHandler;
class PlayerCombatController;
class PlayerModule;
class v2_5DController_Velmora;
class v2_5DInput_Velmora;
class vPushAction;

/// Hands the player back and forth between her platforming and her combat controls.
class PlayerBeatemupController final : public Component {
public:
    /// A fight that begins while she is in the air stops her input at once, and takes over when she has landed.
    void ChangeControls(GameViewSection section);
    bool IsInPlatforming() const;
    bool IsInCombat() const;
    bool HasPlayerFinishedLanding() const;

    VELMORA_FIELDS(_platformingAnimator, _combatAnimator, _playerModule)

    PlayerModule* _playerModule = nullptr;
    Ref<PlayerCombatController> _combatController;

private:
    void OnCreate() override;
    void OnStart() override;

    void SetPlatformingControls() const;
    void SetPlatformingScripts() const;
    void SetCombatScripts() const;
    Routine DelayChangeControls();

    const AnimationGraph* _platformingAnimator = nullptr;
    const AnimationGraph* _combatAnimator = nullptr;
    Ref<v2_5DController_Velmora> _platformingController;
    Ref<v2_5DInput_Velmora> _platformingInput;
    Ref<InteractableHandler> _interactableHandler;
    Ref<vPushAction> _pushAction;
    Ref<CameraManager> _cameraManager;
};

}  // namespace Velmora
