/*
 * Scales and centres a pattern's lines on an area, and refuses on reading a pattern that has no id
 * or no extent.
 */
#include "engine/gesture/GesturePattern.h"

#include "engine/data/Json.h"
#include "engine/gesture/Reading.h"

namespace Velmora::Engine {

std::vector<Stroke> GesturePattern::FittedInto(const Rect& area) const {
    // Starts inside out, so that the first point sets both corners.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Stroke& line : lines)
        for (const Vec2 point : line) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    // The larger share decides the scale: a figure of 2 by 1 in an area of 10 by 10 has shares 0.2
    // and 0.1, and grows fivefold. A level line's zero share is thus not the divisor.
    const Vec2 shares = bounds.Size() / area.Size();
    std::vector<Stroke> fitted = lines;
    for (Stroke& line : fitted)
        for (Vec2& point : line) point = area.Centre() + (point - bounds.Centre()) / std::max(shares.x, shares.y);
    return fitted;
}

void GesturePattern::OnRead(const Json& json) const {
    if (id.empty() || Extent(lines) <= 0) json.Fail("a pattern needs an id and lines to follow");
}

}  // namespace Velmora::Engine
