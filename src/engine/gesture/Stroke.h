#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Engine {

/// Where a finger went between touching down and lifting.
using Stroke = std::vector<Vec2>;

}  // namespace Velmora::Engine
