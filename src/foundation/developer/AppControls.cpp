/*
 * Loads a named scene on request and, if cameraControl is set, turns the camera while a drag that
 * began outside the interface lasts.
 */
#include "foundation/developer/AppControls.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Stage.h"

namespace Velmora {

void AppControls::LoadNextScene() const {
    Global<Stage>().Load(sceneName);
}

void AppControls::OnUpdate() {
    if (!cameraControl) return;
    if (Input::WasButtonPressed("Fire1") && !Input::Touches().front().beganOnInterface)
        lastPosition = Input::PointerPosition();
    if (Input::WasButtonReleased("Fire1")) lastPosition.reset();
    if (lastPosition) RotateCamera();
}

void AppControls::RotateCamera() {
    // Dragging across half the screen's width gives 0.5, taken as radians: about 28.6 degrees.
    const Vec2 degrees = glm::degrees((Input::PointerPosition() - *lastPosition) / Screen::Size());
    camera->SetRotation(AngleAxis(-degrees.x, Owner().Up()) * camera->Rotation());
    // Right() is read after the first turn, so the tilt follows the new heading.
    camera->SetRotation(AngleAxis(degrees.y, camera->Right()) * camera->Rotation());
    lastPosition = Input::PointerPosition();
}

}  // namespace Velmora
