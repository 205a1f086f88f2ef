/*
 * Copies the leading virtual camera's shot onto the object's `Camera` each frame. `Advance`
 * notices a new leader, freezes the last shot as the start of a blend, and eases from there to
 * wherever the leader is now. `OnEnable` has to run first, since it finds the camera and forgets
 * the leader.
 */
#include "engine/camera/CameraDriver.h"

#include "engine/camera/CameraShake.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

void CameraDriver::OnEnable() {
    LiveSet<CameraDriver>::Join(this);
    _camera = Owner().Get<Camera>();
    // Coming back after other code has had the camera, it blends from wherever that left it.
    _shown = {Owner().Position(), Owner().Rotation(), _camera->lens};
    _leader = nullptr;
}

void CameraDriver::OnDisable() {
    LiveSet<CameraDriver>::Leave(this);
}

void CameraDriver::Advance(float deltaTime) {
    VirtualCamera* const leader = VirtualCamera::Leading();
    if (!leader) return;
    if (std::exchange(_leader, leader) != leader) {
        _blendStart = _shown;
        // The very first leader is shown at once, as there is no earlier shot to blend from.
        _blend = std::exchange(_hasShown, true) ? 0 : 1;
    }
    const float seconds = leader->blendSeconds.value_or(blendSeconds);
    _blend = seconds > 0 ? std::min(_blend + deltaTime / seconds, 1.0f) : 1;

    const float t = glm::smoothstep(0.0f, 1.0f, _blend);
    _shown = {Lerp(_blendStart.position, leader->Owner().Position(), t),
              Slerp(_blendStart.rotation, leader->Owner().Rotation(), t), leader->lens};
    _shown.lens.fieldOfView = Lerp(_blendStart.lens.fieldOfView, leader->lens.fieldOfView, t);
    _shown.lens.orthographicSize = Lerp(_blendStart.lens.orthographicSize, leader->lens.orthographicSize, t);

    // The shake goes on the object only; kept in `_shown`, it would leak into the next blend's
    // start.
    Owner().SetPosition(_shown.position + _shown.rotation * CameraShakeOffset());
    Owner().SetRotation(_shown.rotation);
    _camera->lens = _shown.lens;
}

}  // namespace Velmora::Engine
