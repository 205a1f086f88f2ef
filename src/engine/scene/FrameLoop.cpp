/*
 * Runs a frame in a fixed order: clock, input, fixed steps, update, late update, drawing, then
 * destruction and saving. LifeCycle drives the components, Scheduler the waiting routines, and
 * modules join in through the work they registered for a phase. StartNew is repeated between
 * stages so that components that have just gone live are started before later calls.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace Velmora::Engine {
namespace {

void AdvanceClock(float seconds) {
    constexpr float kLongestFrame = 0.1f;
    Clock& clock = Global<Clock>();
    // The cap holds for real time too: after a gap of 3 s, realNow moves on by only 0.1 s.
    clock.realDelta = std::min(seconds, kLongestFrame);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
    ++clock.frame;
}

}  // namespace

void FrameLoop::RunFrame(float seconds, bool draw) {
    LifeCycle& components = Global<LifeCycle>();
    Scheduler& scheduler = Global<Scheduler>();
    AdvanceClock(seconds);

    Input::BeginFrame();
    Run(Phase::WidgetInput);
    Run(Phase::WorldTaps);
    components.StartNew();

    RunSteps();
    Run(Phase::AfterPhysics);

    components.Call(FrameCall::Update);
    scheduler.ResumeTimed();
    Run(Phase::Navigation);
    components.StartNew();
    Run(Phase::Animation);
    components.Call(FrameCall::LateUpdate);
    components.StartNew();
    Run(Phase::Cameras);
    Run(Phase::Effects);

    Run(Phase::Layout);
    Run(Phase::Sound);
    if (draw) Run(Phase::Draw);
    scheduler.Resume(Wait::Kind::EndOfFrame);

    components.DestroyDoomed();
    Global<Stage>().FinishFrame();
    // Takes what FinishFrame may have doomed, so that it does not last into the next frame.
    components.DestroyDoomed();
    Run(Phase::Persist);
}

void FrameLoop::RunSteps() {
    Clock& clock = Global<Clock>();
    // During the steps the clock's delta is the step's length; the frame's own is put back
    // afterwards.
    const float frameDelta = std::exchange(clock.delta, Time::kStep);
    // Time short of a whole step is kept for the next frame: 0.05 s gives two steps and leaves
    // 0.01 s.
    while (clock.unstepped >= Time::kStep) {
        clock.unstepped -= Time::kStep;
        Global<LifeCycle>().Call(FrameCall::Step);
        Run(Phase::Physics);
        Global<Scheduler>().Resume(Wait::Kind::Step);
        Global<LifeCycle>().StartNew();
    }
    clock.delta = frameDelta;
}

void FrameLoop::Run(Phase phase) {
    for (const auto& work : _work[phase]) {
        // Caught one by one, so a failure does not keep the rest of the phase from running.
        try {
            work();
        } catch (const std::exception& error) {
            LogError("{}", error.what());
        }
    }
}

}  // namespace Velmora::Engine
