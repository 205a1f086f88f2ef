#include "foundation/title/LoginPlayRandomIdle.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"

namespace Velmora {

void LoginPlayRandomIdle::OnStart() {
    _animator = Owner().Get<Animator>();
}

void LoginPlayRandomIdle::OnUpdate() {
    _currentTimer -= Time::Delta();
    if (_currentTimer >= 0) return;
    _currentTimer = static_cast<float>(Random::Range(_minRand, _maxRand));
    _animator->CrossFade(Random::Pick(_randomIdleStates), kIdleTransitionDuration * _animator->CurrentState().length);
}

}  // namespace Velmora
