#pragma once

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

// The small values in which content describes where things go. Fractions count from the bottom left.
namespace Velmora::Engine {

/// Space kept free at the edges: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    void Read(const Json& json, const ReadContext& context);

    Vec2 Total() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }

    /// Left and bottom.
    Vec2 low{0};
    /// Right and top.
    Vec2 high{0};
};

/// A point of a rectangle: "centre", "left", "top-right" and so on, or [x, y].
struct Alignment {
    void Read(const Json& json, const ReadContext& context);

    Vec2 point{0.5f};
};

/// The part of its parent that a widget holds on to. Along an axis on which `min` and `max` differ, it stretches.
struct Anchor {
    void Read(const Json& json, const ReadContext& context);

    Vec2 min{0};
    Vec2 max{1};
    /// The whole screen stands in for the parent, notches and all.
    bool toScreen = false;
};

Rect Overlap(const Rect& a, const Rect& b);
inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}
/// A rectangle of that size at one point of another.
Rect AlignedIn(const Rect& area, Vec2 size, Vec2 point);
/// The smallest rectangle that holds the corners of another once `move` has been applied to them.
Rect BoundsOf(const Rect& rect, const auto& move) {
    Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point = move(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

inline constexpr float kUnbounded = 1e6f;

}  // namespace Velmora::Engine
