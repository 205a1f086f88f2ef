/*
 * Turns points into shapes for a `Painter`: one ribbon for an unbroken line, or one quad for each
 * dash. Debug lines wait in a global list that drops the expired ones whenever it is fetched.
 */
#include "engine/render/LineView.h"

#include "engine/platform/Time.h"
#include "engine/render/Painter.h"

namespace Velmora::Engine {
namespace {

struct DebugLine {
    Vec3 from, to;
    Color color;
    double until;
};

std::vector<DebugLine>& CurrentDebugLines() {
    auto& lines = Global<std::vector<DebugLine>>();
    // The comparison is strict, so a line asked for with 0 seconds lasts until the game clock
    // moves on.
    std::erase_if(lines, [](const DebugLine& line) { return line.until < Time::Now(); });
    return lines;
}

}  // namespace

void LineView::Paint(Painter& painter) const {
    if (points.size() < 2) return;
    std::vector<Vec3> corners;
    corners.reserve(points.size());
    for (const Vec3 point : points) corners.push_back(inWorldSpace ? point : Owner().ToWorld(point));
    if (dash > 0) return PaintDashes(painter, corners);
    std::vector<Painter::Knot> knots;
    knots.reserve(corners.size());
    // The last value runs from 0 to 1 by point, not by length: four points give 0, 1/3, 2/3 and 1.
    // The early return above keeps the divisor at 1 or more.
    for (const Vec3 corner : corners) knots.push_back({corner, width, color, knots.size() / (corners.size() - 1.0f)});
    painter.Ribbon(sprite, knots, flat);
}

void LineView::PaintDashes(Painter& painter, const std::vector<Vec3>& corners) const {
    // The distance from the segment's start to the next dash's centre, carried across corners.
    // With dash 2 and gap 1, a segment of length 5 gets centres at 1 and 4, and the next one
    // starts at 7 - 5 = 2.
    float along = dash / 2;
    for (size_t i = 1; i < corners.size(); ++i) {
        const float length = glm::distance(corners[i - 1], corners[i]);
        const Vec3 direction = Normalized(corners[i] - corners[i - 1]);
        for (; along < length; along += dash + gap) {
            const Vec3 centre = corners[i - 1] + direction * along;
            const Vec3 side = Normalized(glm::cross(direction, flat ? kUp : painter.ToEye(centre)));
            painter.Quad(sprite, centre, direction * (dash / 2), side * (width / 2), color);
        }
        along -= length;
    }
}

void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
    CurrentDebugLines().push_back({from, to, color, Time::Now() + seconds});
}

void PaintDebugLines(Painter& painter, Vec3 eye) {
    constexpr float kWidthPerMetre = 0.002f;
    painter.SetStyle(0, true);
    for (const auto& [from, to, color, until] : CurrentDebugLines()) {
        // Widening with distance keeps a line equally thin on the screen: 0.02 at 10 metres.
        const Painter::Knot ends[] = {{from, glm::distance(from, eye) * kWidthPerMetre, color},
                                      {to, glm::distance(to, eye) * kWidthPerMetre, color}};
        painter.Ribbon(nullptr, ends, false);
    }
}

}  // namespace Velmora::Engine
