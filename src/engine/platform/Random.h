#pragma once

#include "engine/core/Globals.h"
#include "engine/core/RandomSource.h"

// The game's one source of chance. Anything that runs only when frames are drawn or sound is mixed keeps a
// `RandomSource` of its own, so that a seed gives the same game either way.
namespace Velmora::Engine::Random {

/// From `min` up to but not including `max`.
inline int Range(int min, int max) {
    return Global<RandomSource>().Range(min, max);
}
/// From `min` to `max`, both included.
inline float Range(float min, float max) {
    return Global<RandomSource>().Range(min, max);
}
/// From 0 to 1, both included.
inline float Value() {
    return Global<RandomSource>().Value();
}

/// One element of a list that is not empty.
auto& Pick(auto& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Velmora::Engine::Random
