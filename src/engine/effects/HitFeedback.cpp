/*
 * Shows a blow at full strength at once, then fades it on each update until no time is left.
 * Starting, fading and disabling all go through `Show`, which alone touches the body.
 */
#include "engine/effects/HitFeedback.h"

#include "engine/camera/CameraShake.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Time.h"
#include "engine/render/ModelView.h"

namespace Velmora::Engine {

void HitFeedback::Play(float intensity) {
    if (!IsLive()) return;
    _intensity = intensity;
    _timeLeft = _seconds;
    Show(intensity);
    if (_spark) _spark->Play();
    if (_shake > 0) ShakeCamera(_shake * intensity, _seconds);
    _onPlay.Raise();
}

void HitFeedback::OnUpdate() {
    if (_timeLeft <= 0) return;
    // In real time, so that a blow that pauses the game does not leave its victim bleached.
    _timeLeft = std::max(0.0f, _timeLeft - Time::RealDelta());
    // Squared below, so that most of the fade comes early: with half the time left, a quarter of
    // the strength remains.
    const float share = _timeLeft / _seconds;
    Show(_intensity * share * share);
}

void HitFeedback::OnDisable() {
    if (std::exchange(_timeLeft, 0.0f) > 0) Show(0);
}

void HitFeedback::Show(float strength) {
    if (!_body) return;
    for (ModelView* view : _body->GetAllInChildren<ModelView>(Hidden::Include)) view->flash = _flash * strength;
    const Vec3 offset = _recoil * strength;
    // Adds just the change from the offset already applied, so that movement by other code is kept
    // and a second blow does not pile up on the first.
    if (offset != _offset) _body->SetLocalPosition(_body->LocalPosition() + offset - std::exchange(_offset, offset));
}

}  // namespace Velmora::Engine
