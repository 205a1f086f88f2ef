/*
 * Answers casts and overlaps by turning the volume into a temporary solid and trying it against
 * the live colliders. Both kinds go through `Collect`, which drops colliders by layer, trigger,
 * bounds and ignored object before the exact test runs. Rays and lines are casts of a sphere with
 * no radius.
 */
#include "engine/physics/Queries.h"

#include "engine/physics/Solid.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

// Each volume becomes a single convex piece. `Sweep` relies on that, as it moves only the first
// piece.
Solid SolidOf(const Volume& volume) {
    if (const auto* box = std::get_if<BoxVolume>(&volume)) return Solid::Box(box->centre, box->halfSize, box->rotation);
    if (const auto* capsule = std::get_if<CapsuleVolume>(&volume))
        return Solid::Capsule(capsule->a, capsule->b, capsule->radius);
    return Solid::Sphere(std::get<SphereVolume>(volume).centre, std::get<SphereVolume>(volume).radius);
}

/// Tries each collider near a region, and collects the gaps that the test gives.
std::vector<Hit> Collect(const Bounds& region, const QueryFilter& filter,
                         const std::function<std::optional<Gap>(const Solid&)>& test) {
    constexpr float kSlack = 0.01f;
    const LayerMask layers = filter.layers ? *filter.layers : ~LayerMask::Of(LayerNamed("IgnoreRaycast"));
    std::vector<Hit> hits;
    LiveSet<Collider>::ForEach([&](Collider& collider) {
        if (!layers.Has(collider.Owner().Layer()) || (collider.isTrigger && !filter.triggers)) return;
        const Solid& solid = collider.CurrentSolid();
        if (!AreWithin(region, solid.bounds, kSlack)) return;
        if (filter.ignore && collider.Owner().IsInside(*filter.ignore)) return;
        // An overlap's gap is negative, so -0.2 becomes a depth of 0.2. A cast's is the distance
        // travelled and stays as it is.
        if (const auto gap = test(solid)) hits.push_back({&collider, gap->point, gap->normal, std::abs(gap->distance)});
    });
    return hits;
}

}  // namespace

std::vector<Hit> Physics::CastAll(const Volume& volume, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    direction = Normalized(direction);
    // An infinite distance times a direction's zero component would be NaN and spoil the bounds of
    // the path.
    maxDistance = std::min(maxDistance, kNoLimit);
    const Solid moving = SolidOf(volume);
    Bounds path = moving.bounds;
    // The box at the start and its two corners at the end span the whole path: a sphere of radius
    // 1 cast 10 along x from the origin covers x from -1 to 11.
    path.Include(moving.bounds.min + direction * maxDistance);
    path.Include(moving.bounds.max + direction * maxDistance);
    auto hits = Collect(path, filter, [&](const Solid& still) { return Sweep(moving, direction, maxDistance, still); });
    // `Collect` returns hits in the order of the live set, and `Cast` takes the first as the
    // nearest.
    std::ranges::sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> Physics::Cast(const Volume& volume, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    const std::vector<Hit> hits = CastAll(volume, direction, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<Hit> Physics::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return Cast(SphereVolume{ray.origin}, ray.direction, maxDistance, filter);
}

std::vector<Hit> Physics::RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return CastAll(SphereVolume{ray.origin}, ray.direction, maxDistance, filter);
}

std::optional<Hit> Physics::Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
    // The direction may have any length, since `CastAll` normalises it; the distance is passed
    // separately.
    return Raycast({from, to - from}, glm::distance(from, to), filter);
}

std::vector<Hit> Physics::Overlap(const Volume& volume, const QueryFilter& filter) {
    const Solid probe = SolidOf(volume);
    return Collect(probe.bounds, filter, [&](const Solid& solid) {
        const Gap gap = Measure(probe, solid);
        return gap.distance <= 0 ? std::optional(gap) : std::nullopt;
    });
}

}  // namespace Velmora::Engine
