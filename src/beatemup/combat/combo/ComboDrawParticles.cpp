/*
 * Keeps the particle system under the pointer and plays it while a single finger draws.
 */
#include "beatemup/combat/combo/ComboDrawParticles.h"

#include "engine/camera/Camera.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Input.h"

namespace Velmora {

void ComboDrawParticles::OnEnable() {
    _particleSystem->Stop();
}

void ComboDrawParticles::OnUpdate() {
    // Moved before Play, so that a new stroke starts at the finger. The distance serves as the
    // depth.
    if (const Camera* camera = Camera::Main())
        _particleSystem->Owner().SetPosition(camera->ScreenToWorld({Input::PointerPosition(), _distance}));
    if (Input::Touches().size() != 1) return;
    const TouchPhase phase = Input::Touches().front().phase;
    if (phase == TouchPhase::Began) _particleSystem->Play();
    if (phase == TouchPhase::Ended) _particleSystem->Stop();
}

}  // namespace Velmora
