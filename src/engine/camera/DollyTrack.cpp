/*
 * Turns a path position into a world point on a smooth curve through the track's points, with
 * `end` as an optional last one.
 */
#include "engine/camera/DollyTrack.h"

#include "engine/data/Json.h"

namespace Velmora::Engine {

void DollyTrack::OnRead(const Json& json) const {
    if (points.empty()) json.Fail("a track needs at least one point");
}

Vec3 DollyTrack::PointAt(float pathPosition) const {
    const float along = std::clamp(pathPosition, 0.0f, LastPosition());
    const int from = Truncate(along);
    const auto point = [&](int offset) {
        // Neighbours past either end repeat the end point. With three points and no `end`, 1.5
        // blends points 1 and 2, and the fourth, 3, becomes 2.
        const int index = std::clamp(from + offset, 0, Truncate(LastPosition()));
        return index < std::ssize(points) ? Owner().ToWorld(points[index]) : end->Position();
    };
    const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = along - static_cast<float>(from);
    // A Catmull-Rom spline: it passes through every point.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace Velmora::Engine
