#pragma once

#include "engine/core/Namespace.h"

namespace Velmora {

/// Whether an object's position is a point on the screen already, or must be projected from the world.
enum class PositionType { UI, World };

}  // namespace Velmora
