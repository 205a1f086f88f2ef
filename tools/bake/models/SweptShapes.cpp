/*
 * Builds solids by setting copies of a cross-section one after another and skinning the space
 * between them. The round shapes go through Revolve, which takes a profile of radius and height,
 * while lofts and tubes place their rings themselves. JoinAsOrdered then passes the rings to
 * JoinRings, which makes walls and end caps, and applies the order's `open` and `arc`. A list
 * needs at least two rings with equal point counts, since JoinRings pairs points by index and
 * divides by the number of segments.
 */
#include "bake/models/Shapes.h"

namespace Velmora::Bake {
namespace {

/// Points round a unit circle, with a flat side facing -z. `arc` leaves a gap there.
std::vector<Vec2> Circle(int sides, float arc = 360) {
    std::vector<Vec2> points;
    const bool whole = arc >= 360;
    for (int i = 0; i < sides + !whole; ++i) {
        // The half step puts an edge, not a corner, at angle 0, which is -z. An arc is centred on
        // 180 degrees (+z) and needs one point more than it has sides: 2 sides over 180 degrees
        // give the angles 90, 180 and 270.
        const float angle = glm::radians(whole ? (i + 0.5f) * 360 / sides : 180 - arc / 2 + i * arc / sides);
        points.emplace_back(std::sin(angle), -std::cos(angle));
    }
    return points;
}

/// The cross-section of a swept shape, one unit in radius.
std::vector<Vec2> ReadSection(Node& node, int defaultSides) {
    if (const auto section = node.Find("section")) return ReadList<Vec2>(*section, 3);
    std::vector<Vec2> points = Circle(node.Count("sides", defaultSides, 3), node.Get("arc", 360.0f));
    const float square = node.Get("square", 0.0f);
    // Dividing by the larger coordinate pushes a point out to the square of half-width 1. With
    // four sides and `square` 1, (0.71, -0.71) becomes (1, -1).
    for (Vec2& point : points) point = Lerp(point, point / std::max(std::abs(point.x), std::abs(point.y)), square);
    return points;
}

Ring LevelRing(const std::vector<Vec2>& section, Vec3 centre, Vec2 radii) {
    Ring ring;
    for (const Vec2 point : section) ring.push_back(centre + Vec3(point.x * radii.x, 0, point.y * radii.y));
    return ring;
}

/// One colour for each segment of a path that `curve` may have subdivided.
std::vector<Color> SegmentColors(const ShapeOrder& order) {
    std::vector<Color> colors;
    // JoinRings looks colours up by segment, so with `curve` 3 two colours become six entries.
    for (const Color color : order.Colors()) colors.insert(colors.end(), order.node.Count("curve", 1), color);
    return colors;
}

Faces JoinAsOrdered(const ShapeOrder& order, const std::vector<Ring>& rings, bool open = false) {
    Faces faces = JoinRings(rings, SegmentColors(order), order.node.Flag("open", open));
    if (order.node.Get("arc", 360.0f) < 360 && order.node.Flag("open", open)) {
        // The side that closes an arc joins the last point to the first, so all its corners have u
        // of at least 1 - 1/n. With nine points that is 8/9, while every other wall has a corner
        // at 7/9 or less and stays. The tolerance absorbs rounding.
        const float gapStart = 1 - 1.0f / rings[0].size();
        std::erase_if(faces, [&](const Face& face) {
            return std::ranges::all_of(face.corners, [&](const Corner& c) { return c.uv.x > gapStart - 1e-4f; });
        });
    }
    return faces;
}

/// Turns a profile of (radius, height) about y.
Faces Revolve(const ShapeOrder& order, const std::vector<Vec3>& profile, bool open, Vec2 stretch = Vec2(1)) {
    const std::vector<Vec2> section = ReadSection(order.node, 8);
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    for (const Vec3 point : profile) rings.push_back(LevelRing(section, kUp * point.y, stretch * point.x));
    return JoinAsOrdered(order, rings, open);
}

Ring ReadLoftRing(const Json& row, const std::vector<Vec2>& section) {
    // The test for an empty row must come first, because the second test reads element 0.
    if (row.Elements().empty() || row.Elements()[0].IsArray()) return ReadList<Vec3>(row, 3);
    std::vector<float> numbers = ReadList<float>(row, 2);
    if (numbers.size() > 5) row.Fail("expected [y, radius x, radius z, x, z]");
    // One radius serves both axes and omitted offsets become zero: [2, 0.5] grows to [2, 0.5, 0.5,
    // 0, 0]. After the resize it would be too late to tell a missing radius from a zero.
    if (numbers.size() == 2) numbers.push_back(numbers[1]);
    numbers.resize(5);
    return LevelRing(section, {numbers[3], numbers[0], numbers[4]}, {numbers[1], numbers[2]});
}

// Follows one point index through all the rings, bends that line and deals the results back out,
// so three rings with 4 steps give nine. The rings must already match in size, which MakeLoft
// checks.
std::vector<Ring> CurveThroughRings(const std::vector<Ring>& rings, int steps) {
    std::vector<Ring> curved((rings.size() - 1) * steps + 1);
    for (size_t side = 0; side < rings[0].size(); ++side) {
        std::vector<Vec3> line;
        line.reserve(rings.size());
        for (const Ring& ring : rings) line.push_back(ring[side]);
        line = Curve(line, steps);
        for (size_t i = 0; i < line.size(); ++i) curved[i].push_back(line[i]);
    }
    return curved;
}

std::vector<Vec2> ReadRadii(Node& node) {
    const Json radius = node.Require("radius");
    return radius.IsArray() ? ReadList<Vec2>(radius, 1) : std::vector{Vec2(radius.Float())};
}

}  // namespace

// Never empty, because JoinRings takes a remainder by the number of colours.
std::vector<Color> ShapeOrder::Colors() const {
    const std::vector<Color> colors = node.Colors("colors");
    return colors.empty() ? std::vector{color} : colors;
}

// Points of two numbers get z 0, so lathe profiles and terrain outlines can share this reader with
// tubes. The count is checked before Curve sees the path.
std::vector<Vec3> ReadPath(Node& node, const Json& points, bool closed) {
    std::vector<Vec3> path;
    for (const Json& point : points.Elements())
        path.push_back(point.Elements().size() == 2 ? Vec3(FromJson<Vec2>(point), 0) : FromJson<Vec3>(point));
    if (path.size() < (closed ? 3 : 2)) points.Fail("too few points");
    return Curve(path, node.Count("curve", 1), closed);
}

Faces JoinRings(const std::vector<Ring>& rings, const std::vector<Color>& colors, bool open) {
    const size_t sides = rings[0].size(), last = rings.size() - 1;
    const auto corner = [&](size_t ring, size_t side, size_t segment) {
        // `side` may equal `sides`: the position then wraps to the first point while u reaches 1,
        // so the texture doesn't run backwards across the closing side.
        const Vec2 uv(static_cast<float>(side) / sides, 1 - static_cast<float>(ring) / last);
        return Corner{rings[ring][side % sides], uv, colors[segment % colors.size()]};
    };
    Faces faces;
    for (size_t i = 0; i < last; ++i)
        for (size_t s = 0; s < sides; ++s)
            AddFace(faces, {corner(i, s, i), corner(i + 1, s, i), corner(i + 1, s + 1, i), corner(i, s + 1, i)});

    const size_t wallCount = faces.size();
    std::vector<Corner> start, end;
    for (size_t s = 0; s < sides; ++s) {
        start.push_back(corner(0, s, 0));
        end.push_back(corner(last, sides - s, last - 1));
    }
    AddPolygon(faces, start);
    AddPolygon(faces, end);
    // The caps are present here even for an open shape. Cutting them off afterwards works because
    // they were added last, and relies on FaceOutward keeping the number and order of faces.
    FaceOutward(faces);
    if (open) faces.resize(wallCount);
    return faces;
}

Faces MakeLathe(const ShapeOrder& order) {
    return Revolve(order, ReadPath(order.node, order.value), false);
}

// Takes [radius, height] or [bottom radius, top radius, height]. Counting from the back covers
// both: [1, 2] has radius 1 at each end, [1, 0.5, 2] narrows from 1 to 0.5.
Faces MakeCylinder(const ShapeOrder& order) {
    const std::vector<float> size = ReadList<float>(order.value, 2);
    return Revolve(order, {{size[0], 0, 0}, {size[size.size() - 2], size.back(), 0}}, false);
}

Faces MakeCone(const ShapeOrder& order) {
    const Vec2 size = FromJson<Vec2>(order.value);
    return Revolve(order, {{size.x, 0, 0}, {0, size.y, 0}}, false);
}

// The profile climbs from the bottom pole to the top with unit radius, and the stretch supplies
// the x and z radii. Both end rings shrink to a point and leave nothing to cap, hence the open
// default.
Faces MakeSphere(const ShapeOrder& order) {
    const Vec3 radii = FromJson<Vec3>(order.value);
    const int rings = order.node.Count("rings", order.node.Count("sides", 8) / 2 + 1, 2);
    std::vector<Vec3> profile;
    for (int i = 0; i <= rings; ++i)
        profile.emplace_back(std::sin(i * kPi / rings), -std::cos(i * kPi / rings) * radii.y, 0);
    return Revolve(order, profile, true, {radii.x, radii.z});
}

Faces MakeTorus(const ShapeOrder& order) {
    const Vec2 radii = FromJson<Vec2>(order.value);
    const int rings = order.node.Count("rings", 4, 3);
    std::vector<Vec3> profile;
    // Running to `i <= rings` repeats the first profile point at the end, which closes the torus.
    // Caps there would be discs across its hole.
    for (int i = 0; i <= rings; ++i)
        profile.emplace_back(radii.x + radii.y * std::cos(i * 2 * kPi / rings), radii.y * std::sin(i * 2 * kPi / rings),
                             0);
    return Revolve(order, profile, true);
}

Faces MakeLoft(const ShapeOrder& order) {
    const std::vector<Vec2> section = ReadSection(order.node, 8);
    std::vector<Ring> rings;
    for (const Json& row : ReadList<Json>(order.value, 2)) {
        rings.push_back(ReadLoftRing(row, section));
        if (rings.back().size() != rings[0].size()) row.Fail("every section needs the same number of points");
    }
    return JoinAsOrdered(order, CurveThroughRings(rings, order.node.Count("curve", 1)));
}

Faces MakeTube(const ShapeOrder& order) {
    const std::vector<Vec3> path = ReadPath(order.node, order.value);
    const std::vector<Vec2> section = ReadSection(order.node, 6), radii = ReadRadii(order.node);
    std::vector<Ring> rings;
    // The starting axis must not lie along the path, or taking away the part along it would leave
    // nothing to normalize.
    Vec3 across = std::abs(Normalized(path[1] - path[0]).x) < 0.9f ? kRight : kForward;
    for (size_t i = 0; i < path.size(); ++i) {
        // Averages the directions into and out of the point, so that a ring at a bend leans
        // halfway. At either end the clamped index makes one difference zero, which Normalized has
        // to accept.
        const Vec3 along = Normalized(Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]) +
                                      Normalized(path[i] - path[i == 0 ? 0 : i - 1]));
        // Carrying the last ring's axis along keeps the tube from twisting.
        across = Normalized(across - along * glm::dot(across, along));
        const Vec2 radius = Sample(radii, static_cast<float>(i) / (path.size() - 1));
        Ring& ring = rings.emplace_back();
        for (const Vec2 point : section)
            ring.push_back(path[i] + across * point.x * radius.x + glm::cross(across, along) * point.y * radius.y);
    }
    return JoinAsOrdered(order, rings);
}

}  // namespace Velmora::Bake
