#pragma once

#include "engine/gesture/Reading.h"

namespace Velmora::Engine {

/// How unlike a drawing is to a pattern, under the readings of each that agree best: 0 for a perfect copy.
/// The pattern is tilted, stretched and retimed to fit, and pays for whatever of that a hand would not do by accident.
float Unlikeness(const std::vector<Reading>& drawing, const std::vector<Reading>& pattern);

}  // namespace Velmora::Engine
