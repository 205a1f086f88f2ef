/*
 * Holds the polygon work that the model builder shares: measuring, transforming, splitting and
 * joining faces, plus curves and noise. A face's front is given by the order of its corners,
 * counter-clockwise when seen from outside, and Area, Normal and the turning functions all rest on
 * that. AddPolygon and Slice pass their results through AddFace, which drops repeated corners and
 * collapsed faces. Randomness depends on place and seed alone, so corners that coincide get the
 * same value without knowing of each other.
 */
#include "bake/models/Geometry.h"

#include "engine/core/RandomSource.h"

namespace Velmora::Bake {
namespace {

// A face that crosses a cutting plane by less than this is left whole, which avoids slivers.
constexpr float kTolerance = 1e-4f;

// Leaves the normal at its default, so cuts belong before normals are set.
Corner Between(const Corner& a, const Corner& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), Lerp(a.sway, b.sway, t)};
}

// Positive if the path a, b, c turns left when seen with the normal pointing at the viewer. With a
// unit normal it is twice the triangle's signed area.
float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return glm::dot(glm::cross(b - a, c - b), normal);
}

/// Whether the triangle at a corner lies inside the polygon and holds none of the other corners.
bool IsEar(const std::vector<Corner>& corners, size_t index, Vec3 normal) {
    const size_t count = corners.size();
    const auto at = [&](size_t offset) { return corners[(index + offset) % count].position; };
    // The corners before, at and after the index. The loop below visits the others, and one that
    // lies on the triangle's edge counts as inside.
    const Vec3 a = at(count - 1), b = at(0), c = at(1);
    if (Turn(a, b, c, normal) <= 0) return false;
    for (size_t i = 2; i + 1 < count; ++i)
        if (Turn(a, b, at(i), normal) >= 0 && Turn(b, c, at(i), normal) >= 0 && Turn(c, a, at(i), normal) >= 0)
            return false;
    return true;
}

bool IsConvex(const std::vector<Corner>& corners, Vec3 normal) {
    const auto at = [&](size_t i) { return corners[i % corners.size()].position; };
    for (size_t i = 0; i < corners.size(); ++i)
        if (Turn(at(i), at(i + 1), at(i + 2), normal) < -1e-9f) return false;
    return true;
}

}  // namespace

// Adds up a fan of triangles from the first corner. Where a polygon is concave, triangles that
// turn the other way subtract themselves, so the sum still holds. AddPolygon needs this for its
// normal.
Vec3 Face::Area() const {
    Vec3 area{0};
    const Vec3 first = corners[0].position;
    for (size_t i = 2; i < corners.size(); ++i)
        area += glm::cross(corners[i - 1].position - first, corners[i].position - first);
    return area * 0.5f;
}

// A face without area has no direction, and normalizing zero would give NaN, so it counts as
// looking up.
Vec3 Face::Normal() const {
    const Vec3 area = Area();
    return glm::length(area) > 0 ? glm::normalize(area) : kUp;
}

Vec3 Face::Centre() const {
    Vec3 sum{0};
    for (const Corner& corner : corners) sum += corner.position;
    return sum / static_cast<float>(corners.size());
}

void Face::Fill(Color color) {
    for (Corner& corner : corners) corner.color = color;
}

Bounds BoundsOf(const Pieces& pieces) {
    Bounds bounds;
    for (const Piece& piece : pieces)
        for (const Face& face : piece.faces)
            for (const Corner& corner : face.corners) bounds.Include(corner.position);
    return bounds;
}

void Transform(Pieces& pieces, const Mat4& matrix) {
    ForEachCorner(pieces, [&](Corner& corner) { corner.position = matrix * Vec4(corner.position, 1); });
    // A mirroring matrix reverses the order of corners as seen from outside, so they are turned
    // back to keep the fronts outward.
    if (glm::determinant(matrix) < 0)
        for (Piece& piece : pieces) TurnInsideOut(piece.faces);
}

void TurnInsideOut(Faces& faces) {
    // The first corner stays first, so that a bent face folds along the same diagonal as its mirror image.
    for (Face& face : faces) std::reverse(face.corners.begin() + 1, face.corners.end());
}

// For a closed solid the sum is three times its signed volume. In a unit cube that looks outward,
// the first face and its neighbours give 0 + 4 * 0.5 and the opposite face 1, so 3 in all.
void FaceOutward(Faces& faces) {
    float volume = 0;
    for (const Face& face : faces) volume += glm::dot(face.Centre() - faces[0].Centre(), face.Area());
    if (volume < 0) TurnInsideOut(faces);
}

void AddFace(Faces& faces, std::vector<Corner> corners) {
    const auto coincide = [](const Corner& a, const Corner& b) {
        return glm::distance(a.position, b.position) < 1e-5f;
    };
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    // unique compares neighbours in the list only, so the last corner is checked against the first
    // here.
    if (corners.size() > 1 && coincide(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() >= 3) faces.push_back({std::move(corners)});
}

void AddPolygon(Faces& faces, const std::vector<Corner>& corners) {
    const Vec3 normal = Face{corners}.Normal();
    std::vector<Corner> rest = corners;
    // Cuts off ears until the rest is convex and can stay one face. A full pass without an ear
    // also ends the loop.
    for (size_t i = 0; i < rest.size() && !IsConvex(rest, normal); ++i) {
        if (!IsEar(rest, i, normal)) continue;
        AddFace(faces, {rest[(i + rest.size() - 1) % rest.size()], rest[i], rest[(i + 1) % rest.size()]});
        rest.erase(rest.begin() + i);
        // Wraps around to 0 with the loop's increment. The search starts over because a cut
        // changes the angles on both sides of it.
        i = -1;
    }
    AddFace(faces, std::move(rest));
}

// The normal should have length 1, so that heights and the tolerance are true distances. Nothing
// is removed: both halves of a cut face stay.
void Slice(Faces& faces, Vec3 normal, float offset) {
    const auto height = [&](const Corner& corner) { return glm::dot(corner.position, normal) - offset; };
    Faces result;
    for (Face& face : faces) {
        const auto [lowest, highest] = std::ranges::minmax(face.corners, {}, height);
        if (height(lowest) > -kTolerance || height(highest) < kTolerance) {
            result.push_back(std::move(face));
            continue;
        }
        std::vector<Corner> sides[2];
        for (size_t i = 0; i < face.corners.size(); ++i) {
            const Corner &a = face.corners[i], &b = face.corners[(i + 1) % face.corners.size()];
            sides[height(a) > 0].push_back(a);
            if ((height(a) > 0) == (height(b) > 0)) continue;
            // The cut point goes to both sides. Heights 3 and -1 put it at 3 / 4 of the way from a
            // to b. The divisor cannot be zero, as just one of the two heights is above zero. If a
            // lies on the plane the point repeats it, and AddFace drops the copy.
            for (auto& side : sides) side.push_back(Between(a, b, height(a) / (height(a) - height(b))));
        }
        for (auto& side : sides) AddFace(result, std::move(side));
    }
    faces = std::move(result);
}

// A Catmull-Rom spline, which passes through every point. An open one mirrors its second point
// about the first, and likewise at the end, to get the neighbours it lacks. Each stretch leaves
// out its end, which the next one begins with: 4 points in 3 steps give 10 points open and 12
// closed.
std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps, bool closed) {
    const int count = points.size();
    const auto at = [&](int i) {
        if (closed) return points[(i + count) % count];
        if (i < 0) return 2.0f * points[0] - points[1];
        return i < count ? points[i] : 2.0f * points[count - 1] - points[count - 2];
    };
    std::vector<Vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Vec3 cubic = 3.0f * (b - c) + d - a, square = 2.0f * a - 5.0f * b + 4.0f * c - d;
            curve.push_back(b + 0.5f * t * (c - a + t * (square + t * cubic)));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 span = to - from;
    return glm::distance(point, Lerp(from, to, glm::dot(point - from, span) / std::max(glm::dot(span, span), 1e-12f)));
}

float DistanceInside(const std::vector<Vec2>& outline, Vec2 point) {
    float distance = 1e30f;
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        distance = std::min(distance, DistanceToSegment({point, 0}, {a, 0}, {b, 0}));
        // Counts the edges that a ray toward +x crosses; an odd number means inside. The uneven
        // comparison counts a shared corner once and skips level edges, which would divide by
        // zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside ? distance : -distance;
}

// Places count as the same within a cell of a thousandth: 2 and 1.9999 both give 2000. Each axis
// is hashed on top of the one before, so swapping coordinates changes the key.
std::uint64_t PlaceKey(Vec3 position) {
    std::uint64_t key = 0;
    // The odd offset keeps round numbers, which recipes are full of, away from where the rounding tips over.
    for (int axis = 0; axis < 3; ++axis)
        key = RandomSource(key + static_cast<std::int64_t>(std::floor(position[axis] * 1000.0 + 0.371))).Next();
    return key;
}

Vec3 RandomAt(Vec3 position, std::uint64_t seed) {
    RandomSource random(PlaceKey(position) + seed);
    return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

// Blends random values at the eight corners of the unit cell around the place. The smoothed blend
// is level at the cell's borders, so no creases show there. The weights add up to 1, which keeps
// the result within the range of the corner values.
float Noise(Vec3 position) {
    const Vec3 cell = glm::floor(position), blend = glm::smoothstep(0.0f, 1.0f, position - cell);
    float sum = 0;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 6 is binary 110, so x = 0, y = 1, z = 1.
        const Vec3 corner(i & 1, i >> 1 & 1, i >> 2), weight = glm::mix(1.0f - blend, blend, corner);
        sum += RandomAt(cell + corner, 0).x * weight.x * weight.y * weight.z;
    }
    return sum;
}

Color Brightened(Color color, float factor) {
    return (color * factor).WithAlpha(color.a);
}

}  // namespace Velmora::Bake
