/*
 * Finds the on-screen movement controls, and keeps the crouch toggle in step with the controller
 * on every update.
 */
#include "beatemup/level/player/PlatformerControls.h"

#include "beatemup/level/player/v2_5DController_Velmora.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualControls.h"

namespace Velmora {

void PlatformerSection::OnCreate() {
    // An assigned object is kept; otherwise the first matching child wins, since later ones fail
    // the null test.
    for (Object* child : Owner().Children())
        if (!mobileControl && child->GetInChildren<VirtualButton>()) mobileControl = child;
    if (mobileControl) return;
    LogInfo(
        "Mobile controls not found in scene.\n"
        "Be wary, that these controls may not work if not added, or if the problem isn't fixed.");
}

void CrouchButtonVerifier::OnStart() {
    _controller = FindComponent<v2_5DController_Velmora>();
}

void CrouchButtonVerifier::OnUpdate() {
    if (!_controller) return;
    _crouchToggle->interactable = _controller->IsGrounded();
    // Set silently, so that showing her state is not taken for a press by the toggle's listeners.
    _crouchToggle->SetOnSilently(_controller->IsCrouching());
}

}  // namespace Velmora
