#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Toggle;
}

namespace Velmora {

class v2_5DController_Velmora;

/// Shows and hides the on-screen controls for running and jumping.
class PlatformerSection final : public Component {
public:
    void Activate() const { mobileControl->SetActive(true); }
    void Deactivate() const { mobileControl->SetActive(false); }

    VELMORA_FIELDS(mobileControl)
    VELMORA_HANDLERS(Activate, Deactivate)

private:
    void OnCreate() override;

    /// If it is not set, the first child that holds a virtual button.
    Ref<Object> mobileControl;
};

/// Lets the crouch toggle be used only on the ground, and keeps it showing whether the player crouches.
class CrouchButtonVerifier final : public Component {
public:
    VELMORA_FIELDS(_crouchToggle)

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Toggle> _crouchToggle;
    Ref<v2_5DController_Velmora> _controller;
};

}  // namespace Velmora
