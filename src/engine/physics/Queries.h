#pragma once

#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

// Casts and overlaps. They see every live collider where its object is now, without waiting for a physics step.
namespace Velmora::Engine {

struct SphereVolume {
    Vec3 centre{0};
    float radius = 0;
};

struct BoxVolume {
    Vec3 centre{0};
    Vec3 halfSize{0};
    Quat rotation = kNoRotation;
};

/// `a` and `b` are the centres of its ends.
struct CapsuleVolume {
    Vec3 a{0}, b{0};
    float radius = 0;
};

using Volume = std::variant<SphereVolume, BoxVolume, CapsuleVolume>;

/// Which colliders a query sees.
struct QueryFilter {
    /// If not given, all but "IgnoreRaycast".
    std::optional<LayerMask> layers;
    bool triggers = true;
    /// Colliders on and below this object are passed through.
    const Object* ignore = nullptr;
};

struct Hit {
    Collider* collider = nullptr;
    /// On the collider.
    Vec3 point{0};
    /// Points away from the collider.
    Vec3 normal{0};
    /// How far a cast went; for an overlap, how deep it is.
    float distance = 0;
};

namespace Physics {

inline constexpr float kNoLimit = 1e5f;

/// A cast does not meet a collider that it starts inside.
std::optional<Hit> Cast(const Volume& volume, Vec3 direction, float maxDistance, const QueryFilter& filter = {});
/// One hit for each collider on the way, the nearest first.
std::vector<Hit> CastAll(const Volume& volume, Vec3 direction, float maxDistance, const QueryFilter& filter = {});

std::optional<Hit> Raycast(const Ray& ray, float maxDistance = kNoLimit, const QueryFilter& filter = {});
std::vector<Hit> RaycastAll(const Ray& ray, float maxDistance = kNoLimit, const QueryFilter& filter = {});
std::optional<Hit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});

/// Moving the volume by a hit's normal times its distance takes it out of that collider.
std::vector<Hit> Overlap(const Volume& volume, const QueryFilter& filter = {});

}  // namespace Physics

}  // namespace Velmora::Engine
