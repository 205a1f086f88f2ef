#pragma once

namespace Velmora {

/// Along the level's x axis. The value is the sign of that way; `None` is only ever the way of a walk that has stopped.
enum class Direction { Left = -1, None = 0, Right = 1 };

constexpr float SignOf(Direction direction) {
    return static_cast<float>(direction);
}

constexpr Direction DirectionOf(float x) {
    return x > 0 ? Direction::Right : (x < 0 ? Direction::Left : Direction::None);
}

}  // namespace Velmora
