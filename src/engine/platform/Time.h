#pragma once

#include <cstdint>

#include "engine/core/Globals.h"

namespace Velmora::Engine {

/// The game's clock, which the frame loop moves on. Read it through `Time`.
struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    /// Game time that no physics step has covered yet.
    double unstepped = 0;
    std::int64_t frame = 0;
};

namespace Time {

/// Seconds of game time in one physics step.
inline constexpr float kStep = 0.02f;

/// Seconds of game time since the last frame; during a physics step, `kStep`.
inline float Delta() {
    return Global<Clock>().delta;
}
/// Seconds since the last frame, whatever the time scale.
inline float RealDelta() {
    return Global<Clock>().realDelta;
}
inline double Now() {
    return Global<Clock>().now;
}
inline double RealNow() {
    return Global<Clock>().realNow;
}
inline std::int64_t Frame() {
    return Global<Clock>().frame;
}
/// How far this frame lies between the last physics step and the next, from 0 to 1.
inline float StepFraction() {
    return static_cast<float>(Global<Clock>().unstepped / kStep);
}

inline float Scale() {
    return Global<Clock>().scale;
}
/// 1 is normal speed and 0 a pause. It outlasts scene changes.
inline void SetScale(float scale) {
    Global<Clock>().scale = scale;
}

}  // namespace Time

}  // namespace Velmora::Engine
