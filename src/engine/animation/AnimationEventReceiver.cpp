/*
 * Subscribes to an animator among its object's children, hidden ones included, and drops events
 * that have no entry or come while it is not live.
 */
#include "engine/animation/AnimationEventReceiver.h"

#include "engine/animation/Animator.h"

namespace Velmora::Engine {

void AnimationEventReceiver::OnCreate() {
    const Ref<Animator> animator = Owner().GetInChildren<Animator>(Hidden::Include);
    animator->onEvent.Add(this, &AnimationEventReceiver::Receive);
}

void AnimationEventReceiver::Receive(const std::string& name) {
    if (const auto found = _events.find(name); found != _events.end() && IsLive()) found->second.Raise(name);
}

}  // namespace Velmora::Engine
