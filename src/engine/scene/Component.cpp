/*
 * Hands a component's requests on to the shared LifeCycle and Scheduler, which do the work.
 * Delayed calls are small coroutines that the scheduler holds under another kind than routines, so
 * StopRoutines, and with it hiding the object, does not ask for them to be stopped. The default
 * per-frame methods decline their call, which takes the component off that list.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/data/Types.h"
#include "engine/platform/Time.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scheduler.h"

namespace Velmora::Engine {
namespace {

Routine CallAfter(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

Routine CallEvery(float delay, float interval, std::function<void()> call) {
    // Each due time builds on the last, so lateness does not add up: with an interval of 1, a call
    // due at 5 that comes at 5.02 is followed by one due at 6. Calls missed in a long gap are
    // dropped, not made up.
    for (double due = Time::Now() + delay;; due = std::max(due + interval, Time::Now())) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        call();
    }
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Global<LifeCycle>().Settle(*this);
}

void Component::Destroy() {
    Global<LifeCycle>().DestroyLater(*this);
}

Task Component::Start(Routine routine) {
    if (!Owner().IsActiveInScene() || _isDying) return {};
    // Lets StopRoutines skip the scheduler for a component that never started a routine.
    _hasTasks = true;
    return Global<Scheduler>().Start(*this, std::move(routine), TaskKind::Routine);
}

void Component::StopRoutines() {
    if (_hasTasks) Global<Scheduler>().Stop(*this, TaskKind::Routine);
}

Task Component::After(float seconds, std::function<void()> call) {
    return Global<Scheduler>().Start(*this, CallAfter(Seconds(seconds), std::move(call)), TaskKind::DelayedCall);
}

Task Component::AfterRealTime(float seconds, std::function<void()> call) {
    return Global<Scheduler>().Start(*this, CallAfter(RealSeconds(seconds), std::move(call)), TaskKind::DelayedCall);
}

Task Component::Every(float delay, float interval, std::function<void()> call) {
    return Global<Scheduler>().Start(*this, CallEvery(delay, interval, std::move(call)), TaskKind::DelayedCall);
}

void Component::OnStep() {
    LifeCycle::Decline(*this, FrameCall::Step);
}

void Component::OnUpdate() {
    LifeCycle::Decline(*this, FrameCall::Update);
}

void Component::OnLateUpdate() {
    LifeCycle::Decline(*this, FrameCall::LateUpdate);
}

void Component::ReportFailure(const std::exception& error) const {
    LogError("{} on {}: {}", Types::NameOf(typeid(*this)), Owner().FullName(), error.what());
}

}  // namespace Velmora::Engine
