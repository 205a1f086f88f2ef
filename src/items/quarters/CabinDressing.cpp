/*
 * Moves the cabin's camera to its resting point after a pause, and lets the parrot fly and squawk
 * on a random draw.
 */
#include "items/quarters/CabinDressing.h"

#include "engine/animation/Animator.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Random.h"
#include "foundation/base/AnimationNames.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void CameraRevealCaptainQuarter::OnStart() {
    _dolly = _cameraVirtual;
    if (!_dolly) return;
    _dolly->track = _swordPath;
    _dolly->pathPosition = 2;
    Start(TimedReveal());
}

Routine CameraRevealCaptainQuarter::TimedReveal() {
    co_await Seconds(_secondsToStart);
    // The position jumps at once; the damping set next, with no wait between, is what makes the
    // move look gradual.
    _dolly->pathPosition = static_cast<float>(_desiredIndex);
    _dolly->damping = _damping;
    // Should last as long as the glide, or the usual damping returns midway.
    co_await Seconds(_aproxTimeDamp);
    _dolly->damping = _defaultDamping;
}

bool ParrotIdleAnimations::RandomOneThirdChance() {
    return Random::Range(0, 3) == 0;
}

void ParrotIdleAnimations::SetRandomFlyAnimation() {
    // One draw decides both, so a squawk here comes with a flight.
    if (!RandomOneThirdChance()) return;
    if (_animator) _animator->SetTrigger(std::string(AnimatorParameters::Parrot::CaptainsQuarters_Fly));
    if (_useParrotSound) AudioManager::Instance().PlaySound(NPCSounds::Parrot);
}

}  // namespace Velmora
