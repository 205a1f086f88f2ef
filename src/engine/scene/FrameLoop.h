#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

/// The places in a frame where a module does its work, in the order in which they come.
enum class Phase {
    WidgetInput,
    WorldTaps,
    // New components start.
    Physics,       ///< Once per step of 0.02 s, after the components' step.
    AfterPhysics,  ///< Once per frame, when the steps are done.
    // The components' update; routines and delayed calls.
    Navigation,
    Animation,
    // The components' late update.
    Cameras,
    Effects,
    Layout,
    Sound,
    Draw,  ///< Only in frames that are drawn. Nothing here may change the game.
    // End-of-frame waits; destruction; scene switches.
    Persist,  ///< The one write of what was asked to be saved. Also run as the game ends.
};

/// The order of one frame: `Global<FrameLoop>()`.
class FrameLoop {
public:
    void On(Phase phase, std::function<void()> work) { _work[phase].push_back(std::move(work)); }

    /// One frame, `seconds` after the last. A long gap counts as a tenth of a second.
    void RunFrame(float seconds, bool draw);
    void Run(Phase phase);

private:
    void RunSteps();

    std::map<Phase, std::vector<std::function<void()>>> _work;
};

}  // namespace Velmora::Engine
