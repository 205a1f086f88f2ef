/*
 * Builds convex Bullet shapes for colliders and query volumes, and measures the gaps between them.
 * A solid is one or more pieces sharing one place, with scale worked into the pieces and only
 * position and rotation kept in the place. `Follow` reshapes or moves a solid when its collider
 * has changed, `Measure` finds the nearest pair of pieces, and `Sweep` advances one solid until it
 * meets another. `Triangulate` cuts a prism's outline into triangles, as each piece must be
 * convex.
 */
#include "engine/physics/Solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <numeric>

#include "engine/physics/Collider.h"

namespace Velmora::Engine {
namespace {

/// Bullet rounds every edge by a margin. This one is too small to see and large enough to keep its solver stable.
constexpr float kMargin = 0.004f;

// Bullet's classes bring their own allocator, which `make_shared` would pass by.
template <class Shape, class... Args>
Solid::Piece Make(Args... args) {
    return Solid::Piece(new Shape(args...));
}

Solid::Piece BoxPiece(Vec3 halfSize) {
    // Bullet takes the margin off a box's inner size, so a flat box is given at least that much: a
    // half size of 0 becomes 0.004.
    const Solid::Piece box = Make<btBoxShape>(ToBullet(glm::max(halfSize, kMargin)));
    box->setMargin(kMargin);
    return box;
}

Solid::Piece PrismPiece(const std::array<Vec2, 3>& face, float depth) {
    auto* const hull = new btConvexHullShape();
    // A hull's margin lies outside its points, unlike a box's, so it makes the prism larger by
    // that much.
    hull->setMargin(kMargin / 4);
    for (const Vec2 corner : face)
        for (const float z : {-depth / 2, depth / 2}) hull->addPoint(ToBullet({corner, z}));
    return Solid::Piece(hull);
}

Gap MeasurePieces(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                  const btTransform& placeB) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = placeA;
    input.m_transformB = placeB;
    btPointCollector result;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, result, nullptr);
    // When Bullet finds no answer, the pieces count as overlapping by the margin, with an upward
    // normal.
    if (!result.m_hasResult) return {-kMargin, FromBullet(placeA.getOrigin()), kUp};
    return {static_cast<float>(result.m_distance), FromBullet(result.m_pointInWorld),
            FromBullet(result.m_normalOnBInWorld)};
}

// Two convex shapes cannot meet before the plane between them is reached, so it is always safe to advance that far.
std::optional<Gap> SweepPiece(const Solid& moving, Vec3 direction, float maxDistance, const btConvexShape& piece,
                              const btTransform& piecePlace) {
    constexpr float kTouching = 1e-4f;
    constexpr int kMaxAdvances = 32;
    btTransform place = moving.place;
    float travelled = 0;
    for (int advance = 0; advance < kMaxAdvances && travelled <= maxDistance; ++advance) {
        place.setOrigin(moving.place.getOrigin() + ToBullet(direction) * travelled);
        const Gap gap = MeasurePieces(*moving.pieces[0], place, piece, piecePlace);
        // How much of each unit travelled closes the gap. With a gap of 2 and an approach of 0.5,
        // the next advance is 4.
        const float approach = -glm::dot(direction, gap.normal);
        if (advance == 0 && gap.distance < -kTouching) return std::nullopt;
        // Moving along or away from the plane between them can never bring them together. This
        // comes before the test for touching, so sliding along a surface is no hit.
        if (approach < 1e-5f) return std::nullopt;
        if (gap.distance < kTouching) return Gap{travelled, gap.point, gap.normal};
        travelled += gap.distance / approach;
    }
    return std::nullopt;
}

// Twice the triangle's signed area, positive if a, b, c run anticlockwise: (0,0), (1,0), (0,1)
// gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Solid Solid::Sphere(Vec3 centre, float radius) {
    Solid solid;
    solid.pieces = {Make<btSphereShape>(radius)};
    solid.Place(centre, kNoRotation);
    return solid;
}

Solid Solid::Box(Vec3 centre, Vec3 halfSize, Quat rotation) {
    Solid solid;
    solid.pieces = {BoxPiece(halfSize)};
    solid.Place(centre, rotation);
    return solid;
}

Solid Solid::Capsule(Vec3 a, Vec3 b, float radius) {
    Solid solid;
    // Bullet's height leaves out the round ends, so it is the distance between their centres.
    solid.pieces = {Make<btCapsuleShapeZ>(radius, glm::distance(a, b))};
    solid.Place((a + b) * 0.5f, LookRotation(b - a));
    return solid;
}

void Solid::Follow(const Collider& collider) {
    const Object& object = collider.Owner();
    const bool hasMoved = std::exchange(_placementVersion, object.PlacementVersion()) != object.PlacementVersion();
    // The world scale is fetched only after a move; otherwise the last one still holds. The
    // outline is not among the measures, so changing it alone reshapes nothing.
    const Measures measures{static_cast<int>(collider.shape),
                            collider.size,
                            collider.centre,
                            hasMoved ? object.WorldScale() : _measures.scale,
                            collider.radius,
                            collider.height};
    if (std::exchange(_measures, measures) != measures)
        Shape(collider);
    else if (!hasMoved)
        return;
    Place(object.ToWorld(collider.centre), object.Rotation());
}

// Makes new pieces even for a small change. `Actor::Fit` compares pieces, so that is also what
// makes it build a new actor.
void Solid::Shape(const Collider& collider) {
    const Vec3 scale = glm::abs(_measures.scale);
    const float girth = collider.radius * std::max(scale.x, scale.z);
    pieces.clear();
    switch (collider.shape) {
        case ColliderShape::Box: pieces = {BoxPiece(collider.size * scale * 0.5f)}; break;
        // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 3, 2)
        // gives 1.5.
        case ColliderShape::Sphere: pieces = {Make<btSphereShape>(std::max(girth, collider.radius * scale.y))}; break;
        case ColliderShape::Capsule:
            // Height 2 and radius 0.5 leave 1 between the centres of the ends. A capsule lower
            // than it is wide becomes a sphere.
            pieces = {Make<btCapsuleShape>(girth, std::max(0.0f, collider.height * scale.y - 2 * girth))};
            break;
        case ColliderShape::Prism:
            for (const auto& [a, b, c] : Triangulate(collider.outline)) {
                // The signed scale is used here, so a mirrored object gets a mirrored outline;
                // sizes elsewhere take its absolute value.
                const auto corner = [&](size_t i) { return collider.outline[i] * Vec2(_measures.scale); };
                pieces.push_back(PrismPiece({corner(a), corner(b), corner(c)}, collider.size.z * scale.z));
            }
            break;
    }
}

void Solid::Place(Vec3 position, Quat rotation) {
    place = ToBullet(position, rotation);
    // The bounds are rebuilt from the pieces, so `Place` has to follow any change to them.
    bounds = {};
    for (const Piece& piece : pieces) {
        btVector3 min, max;
        piece->getAabb(place, min, max);
        bounds.Include(FromBullet(min));
        bounds.Include(FromBullet(max));
    }
}

bool AreWithin(const Bounds& a, const Bounds& b, float distance) {
    return glm::all(glm::lessThanEqual(a.min, b.max + distance)) &&
           glm::all(glm::lessThanEqual(b.min, a.max + distance));
}

Gap Measure(const Solid& a, const Solid& b) {
    // Stays at the maximum if either solid has no pieces, so that one touches nothing. Among
    // overlaps the deepest wins, being the most negative.
    Gap nearest{.distance = std::numeric_limits<float>::max()};
    for (const Solid::Piece& pieceA : a.pieces) {
        for (const Solid::Piece& pieceB : b.pieces) {
            const Gap gap = MeasurePieces(*pieceA, a.place, *pieceB, b.place);
            if (gap.distance < nearest.distance) nearest = gap;
        }
    }
    return nearest;
}

std::optional<Gap> Sweep(const Solid& moving, Vec3 direction, float maxDistance, const Solid& still) {
    std::optional<Gap> first;
    // Each hit shortens the sweep for the pieces after it, so the last one found is the nearest.
    for (const Solid::Piece& piece : still.pieces)
        if (auto met = SweepPiece(moving, direction, first ? first->distance : maxDistance, *piece, still.place))
            first = met;
    return first;
}

std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<size_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    float area = 0;
    // The sum is twice the signed area. A negative one means the outline runs clockwise, and the
    // ring is reversed so that outward corners turn positive.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(ring);

    // Cuts off one corner at a time: any that points outward and has no other point in it.
    std::vector<std::array<size_t, 3>> triangles;
    for (size_t at = 0, tried = 0; ring.size() >= 3; at = (at + 1) % ring.size()) {
        // A full round without a cut means that no corner can go, so the outline is refused. Each
        // cut starts the count again.
        if (++tried > ring.size()) return {};
        const std::array corner{ring[(at + ring.size() - 1) % ring.size()], ring[at], ring[(at + 1) % ring.size()]};
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const auto isInside = [&](size_t i) {
            const Vec2 p = outline[i];
            // Points are compared by position, so one that coincides with a corner does not block
            // it. One on an edge does.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        const float turn = Turn(a, b, c);
        // A straight corner is dropped without a triangle. The square (0,0), (1,0), (1,1), (0,1)
        // yields 3, 0, 1 and then 1, 2, 3.
        if (turn < 0 || (turn > 0 && std::ranges::any_of(ring, isInside))) continue;
        if (turn > 0) triangles.push_back(corner);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
        tried = 0;
    }
    return triangles;
}

}  // namespace Velmora::Engine
