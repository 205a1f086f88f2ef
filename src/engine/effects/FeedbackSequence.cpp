/*
 * Runs every step as its own coroutine, all started together, so steps may overlap and may be
 * listed in any order. Each coroutine holds a pointer into `_steps`, so that list must not be
 * resized while one is running.
 */
#include "engine/effects/FeedbackSequence.h"

#include "engine/camera/CameraShake.h"
#include "engine/platform/Time.h"

namespace Velmora::Engine {

void FeedbackSequence::OnStart() {
    if (_playOnStart) Play();
}

void FeedbackSequence::Play() {
    Stop();
    for (const Step& step : _steps) _running.push_back(Start(Run(&step)));
}

void FeedbackSequence::Stop() {
    StopRoutines();
    _running.clear();
}

bool FeedbackSequence::IsPlaying() const {
    return std::ranges::any_of(_running, &Task::IsRunning);
}

Routine FeedbackSequence::Run(const Step* step) {
    if (step->at > 0) co_await (_unscaledTime ? RealSeconds(step->at) : Seconds(step->at));
    step->call.Raise();
    if (step->shake > 0) ShakeCamera(step->shake, step->seconds);
    for (float time = 0; time < step->seconds; time += _unscaledTime ? Time::RealDelta() : Time::Delta()) {
        step->fade.Raise(Lerp(step->from, step->to, glm::smoothstep(0.0f, step->seconds, time)));
        co_await NextFrame();
    }
    // The loop ends without reaching the full length, so this gives the exact end value. A step of
    // 0 seconds skips the loop and raises `fade` just this once.
    step->fade.Raise(step->to);
}

}  // namespace Velmora::Engine
