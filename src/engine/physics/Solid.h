#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Bullet.h"

namespace Velmora::Engine {

class Collider;

/// A shape at a place in the world, as convex pieces.
class Solid {
public:
    using Piece = std::shared_ptr<btConvexShape>;

    static Solid Sphere(Vec3 centre, float radius);
    static Solid Box(Vec3 centre, Vec3 halfSize, Quat rotation);
    /// Around the line between the centres of its two ends.
    static Solid Capsule(Vec3 a, Vec3 b, float radius);

    /// Takes on a collider's present measures and place.
    void Follow(const Collider& collider);

    std::vector<Piece> pieces;
    btTransform place = btTransform::getIdentity();
    Bounds bounds;

private:
    struct Measures {
        int shape = -1;
        Vec3 size{0}, centre{0}, scale{0};
        float radius = 0, height = 0;
        bool operator==(const Measures&) const = default;
    };

    void Shape(const Collider& collider);
    void Place(Vec3 position, Quat rotation);

    Measures _measures;
    std::uint32_t _placementVersion = 0;
};

/// How two solids lie to each other.
struct Gap {
    /// Negative if they overlap.
    float distance;
    /// On the second solid.
    Vec3 point;
    /// From the second towards the first.
    Vec3 normal;
};

Gap Measure(const Solid& a, const Solid& b);
/// Where `moving` first meets `still`; the gap's distance is how far it got. A piece that it starts in is not met.
std::optional<Gap> Sweep(const Solid& moving, Vec3 direction, float maxDistance, const Solid& still);
bool AreWithin(const Bounds& a, const Bounds& b, float distance);

/// Triangles that cover an outline, as indices into it. None if it crosses itself.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace Velmora::Engine
