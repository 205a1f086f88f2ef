/*
 * Builds closed solids: boxes, beams, extruded outlines and rocks. Boxes, beams and rocks start
 * out round the origin, where a face can be turned outward by comparing it with its own centre,
 * and are moved or deformed only afterwards. Extrusions instead pass four rings to `JoinRings`.
 */
#include "bake/models/Shapes.h"

namespace Velmora::Bake {
namespace {

/// Adds a face of a convex solid that surrounds the origin.
void AddOutwardFace(Faces& faces, const std::vector<Vec3>& points, Color color) {
    Face face;
    for (const Vec3 point : points) face.corners.push_back({.position = point, .color = color});
    // An area vector that points back toward the origin means the corners run the wrong way round.
    // Callers can therefore list them in either direction, but must do so before the solid is
    // moved.
    if (glm::dot(face.Area(), face.Centre()) < 0) std::ranges::reverse(face.corners);
    AddFace(faces, std::move(face.corners));
}

/// A box round the origin. Its bevels are a little lighter, like worn edges.
Faces BevelledBox(Vec3 size, float bevel, Color color) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // A bevel larger than the smallest half side would turn the faces inside out.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // Each corner of the box becomes three points, one for each side that meets there. With half
    // sides of 1 and a bevel of 0.1, the one for the x side is (1, 0.9, 0.9).
    const auto point = [&](Vec3 signs, int faceAxis) {
        Vec3 reach = half - bevel;
        reach[faceAxis] = half[faceAxis];
        return signs * reach;
    };
    const Color worn = Brightened(color, 1.12f);
    Faces faces;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto signs = [&](float alongA, float alongB, float alongC) {
            Vec3 result;
            result[a] = alongA, result[b] = alongB, result[c] = alongC;
            return result;
        };
        for (const float s : {-1.0f, 1.0f}) {
            AddOutwardFace(faces,
                           {point(signs(s, -1, -1), a), point(signs(s, 1, -1), a), point(signs(s, 1, 1), a),
                            point(signs(s, -1, 1), a)},
                           color);
            // The strip between this side and its neighbour along `b`. Taking only `b` and not `c`
            // makes each of the twelve edges once.
            for (const float t : {-1.0f, 1.0f}) {
                const Vec3 low = signs(s, t, -1), high = signs(s, t, 1);
                AddOutwardFace(faces, {point(low, a), point(high, a), point(high, b), point(low, b)}, worn);
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the signs: 5 gives (1, -1, 1).
        const Vec3 signs = Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.0f - 1.0f;
        AddOutwardFace(faces, {point(signs, 0), point(signs, 1), point(signs, 2)}, worn);
    }
    return faces;
}

Faces Moved(Faces faces, Vec3 offset, Quat rotation = kNoRotation) {
    for (Face& face : faces)
        for (Corner& corner : face.corners) corner.position = rotation * corner.position + offset;
    return faces;
}

/// An outline in x and y, moved inward by `inset` and to the depth `z`.
Ring Inset(const Ring& outline, float inset, float z) {
    Face whole;
    for (const Vec3 point : outline) whole.corners.push_back({point});
    const Vec3 normal = whole.Normal();
    Ring ring;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 before = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec3 after = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        // Longer at sharper corners, so that both sides move by the full inset: at a right angle
        // the corner moves by (1, 1) for an inset of 1. The lower limit of 0.4 stops very sharp
        // corners from shooting far across the outline.
        const Vec3 mitre = glm::cross(normal, before + after) / std::max(1 + glm::dot(before, after), 0.4f);
        ring.push_back(outline[i] + mitre * inset + kForward * z);
    }
    return ring;
}

/// A unit ball of 20 triangles, each divided into `detail` squared.
Faces Ball(int detail, Color color) {
    // Ten points in a zigzag round the middle, odd ones above and even ones below. The index wraps
    // at 10, so callers can run past the end.
    const auto belt = [](int i) {
        return glm::normalize(Vec3(std::cos(i % 10 * kPi / 5), i % 2 ? 0.5f : -0.5f, std::sin(i % 10 * kPi / 5)));
    };
    Faces faces;
    const auto divide = [&](Vec3 a, Vec3 b, Vec3 c) {
        // Weights the three corners and pushes the result out to the ball.
        const auto at = [&](float i, float j) { return glm::normalize(a * (detail - i - j) + b * i + c * j); };
        for (int i = 0; i < detail; ++i)
            for (int j = 0; i + j < detail; ++j) {
                AddOutwardFace(faces, {at(i, j), at(i + 1, j), at(i, j + 1)}, color);
                // The upside-down triangles between the others. A detail of 2 gives three upright
                // and one of these, four in all.
                if (i + j + 1 < detail) AddOutwardFace(faces, {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}, color);
            }
    };
    for (int i = 0; i < 10; ++i) {
        divide(belt(i), belt(i + 1), belt(i + 2));
        // Joins two neighbours on the same level to the nearer pole.
        divide(belt(i), belt(i + 2), i % 2 ? kUp : -kUp);
    }
    return faces;
}

/// Presses a point of a unit ball back behind some random planes, which leaves broad flat sides.
Vec3 Chiselled(Vec3 point, int cuts, std::uint64_t seed) {
    for (int i = 0; i < cuts; ++i) {
        // Depends only on the cut and the seed, so every point of a rock meets the same planes. A
        // point 0.9 out along a normal is moved back by 0.2.
        const Vec3 normal = Normalized(RandomAt(Vec3(i), seed));
        point -= normal * std::max(glm::dot(point, normal) - 0.7f, 0.0f);
    }
    return point;
}

}  // namespace

Faces MakeBox(const ShapeOrder& order) {
    const Vec3 size = FromJson<Vec3>(order.value);
    // Raised by half its height, so that the box stands on the origin.
    return Moved(BevelledBox(size, order.node.Get("bevel", 0.0f), order.color), kUp * size.y * 0.5f);
}

Faces MakeBeam(const ShapeOrder& order) {
    const auto [from, to] = FromJson<std::array<Vec3, 2>>(order.value);
    // The length goes into z, the axis that the rotation turns toward the far end.
    const Vec3 along = Normalized(to - from), size(order.node.Get("size", Vec2(0.1f)), glm::distance(from, to));
    if (along == Vec3(0)) order.value.Fail("both ends are the same");
    const Quat rotation = LookRotation(along, std::abs(along.y) < 0.999f ? kUp : kForward);
    return Moved(BevelledBox(size, order.node.Get("bevel", 0.0f), order.color), (from + to) * 0.5f, rotation);
}

Faces MakeExtrusion(const ShapeOrder& order) {
    const Ring outline = ReadPath(order.node, order.value, true);
    const float half = order.node.Require("depth").Float() / 2, bevel = order.node.Get("bevel", 0.0f);
    // With a depth of 1 and a bevel of 0.1, the rings lie at -0.5, -0.4, 0.4 and 0.5, and the
    // outer two are drawn in by 0.1.
    const float shoulder = std::max(half - bevel, 0.0f);
    return JoinRings({Inset(outline, bevel, -half), Inset(outline, 0, -shoulder), Inset(outline, 0, shoulder),
                      Inset(outline, bevel, half)},
                     {order.color}, false);
}

Faces MakeRock(const ShapeOrder& order) {
    const Vec3 radii = FromJson<Vec3>(order.value);
    const float rough = order.node.Get("rough", 0.25f), square = order.node.Get("square", 0.0f);
    // The only draw from the scope. All else follows from this seed and a corner's place, so
    // corners that triangles share move together and the rock stays closed.
    const std::uint64_t seed = order.node.scope.random.Next();
    const Quat turn = FromEuler(RandomAt(kUp, seed) * 180.0f);
    const int detail = order.node.Count("detail", 2), cuts = order.node.Count("chisel", 0, 0);
    Faces faces = Ball(detail, order.color);
    for (Face& face : faces)
        for (Corner& corner : face.corners) {
            const Vec3 round = turn * corner.position, reach = glm::abs(round);
            // Dividing by the largest coordinate puts the point on a cube: (0.6, 0.8, 0) becomes
            // (0.75, 1, 0). `square` blends from ball to cube.
            const Vec3 point = Lerp(round, round / std::max({reach.x, reach.y, reach.z}), square);
            const float swell = 1 + rough * Noise(round * 1.3f + RandomAt(kRight, seed) * 50.0f);
            // Shrinks as `detail` grows, because the triangles do too and would otherwise fold
            // over each other.
            const Vec3 grain = RandomAt(corner.position, seed) * (rough * 0.6f / detail);
            // Cut before the radii are applied, so the planes keep their proportion to the rock's
            // size.
            corner.position = radii * Chiselled(point * swell + grain, cuts, seed);
        }
    return faces;
}

}  // namespace Velmora::Bake
