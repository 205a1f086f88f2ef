/*
 * Runs the physics query chosen by the raycast field and turns its result into text. Try stores
 * the choice, Run passes it to the matching query object, and a Describe overload makes the names,
 * or a plain something-or-nothing answer, that onResult carries. OnUpdate reads the same stored
 * choice but runs no query; it draws the shape while drawsShape is set.
 */
#include "foundation/developer/RaycastingExamples.h"

#include "engine/core/Log.h"
#include "engine/render/LineView.h"
#include "foundation/base/Tags.h"
#include "foundation/developer/ExtendedDebug.h"

namespace Velmora {
namespace {

using Query = RaycastingExamples::Query;

const std::string& NameOf(const Hit& hit) {
    return hit.collider->Owner().Name();
}

// Takes the hits by value and hands them back, so a query can be logged and returned in one
// expression.
std::vector<Hit> Logged(std::vector<Hit> hits) {
    for (const Hit& hit : hits) LogInfo("{}", NameOf(hit));
    return hits;
}

// Turns a missing hit into an empty list, so that Describe can treat a single hit like many.
std::vector<Hit> Logged(const std::optional<Hit>& hit) {
    return hit ? Logged(std::vector{*hit}) : std::vector<Hit>();
}

std::vector<Hit> AtMost(std::vector<Hit> hits, int count) {
    // The clamp lets resize only shorten the list: with 3 hits, a count of 5 keeps 3 and a count
    // of -1 keeps none.
    hits.resize(std::clamp(count, 0, static_cast<int>(hits.size())));
    return hits;
}

std::string Describe(const std::vector<Hit>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const Hit& hit : hits) names.push_back(NameOf(hit));
    return names.empty() ? "Nothing" : fmt::format("{}", fmt::join(names, ", "));
}

std::string Describe(bool overlaps) {
    return overlaps ? "Something" : "Nothing";
}

}  // namespace

std::vector<Hit> Query::Cast() const {
    return Logged(Physics::Cast(Shape(), direction, maxDistance, {layerMask}));
}

std::vector<Hit> Query::CastAtMost(int count) const {
    // The list is cut before the search below, so a close interactable beyond the count is neither
    // returned nor logged.
    std::vector<Hit> hits = AtMost(Physics::CastAll(Shape(), direction, maxDistance, {layerMask}), count);
    const auto isClose = [](const Hit& hit) { return hit.collider->Owner().HasTag(Tags::InteractableClose); };
    if (const auto close = std::ranges::find_if(hits, isClose); close != hits.end()) LogInfo("{}", NameOf(*close));
    return hits;
}

std::vector<Hit> Query::Overlap() const {
    return Logged(Physics::Overlap(Shape(), {layerMask}));
}

std::vector<Hit> Query::OverlapNonAlloc() const {
    // The buffer size is 0 unless content sets it, and then the result is empty whatever the shape
    // overlaps.
    return AtMost(Physics::Overlap(Shape(), {layerMask}), nonAllocResultsBuffer);
}

std::vector<Hit> RaycastingExamples::LineCastAll::Cast() const {
    return Logged(Physics::Linecast(start, end, {layerMask}));
}

void RaycastingExamples::Try(PhysicsRaycast kind) {
    // Must come before Run, which reads the choice from this field.
    raycast = kind;
    onResult.Raise(Run());
}

std::string RaycastingExamples::Run() const {
    using Kind = PhysicsRaycast;
    switch (raycast) {
        case Kind::None: break;
        case Kind::BoxCast: return Describe(boxCast.Cast());
        case Kind::BoxCastAll: return Describe(boxCast.CastAll());
        case Kind::BoxCastNonAlloc: return Describe(boxCast.CastNonAlloc());
        case Kind::CapsuleCast: return Describe(capsuleCast.Cast());
        case Kind::CapsuleCastAll: return Describe(capsuleCast.CastAll());
        case Kind::CapsuleCastNonAlloc: return Describe(capsuleCast.CastNonAlloc());
        case Kind::CheckBox: return Describe(boxCast.Check());
        case Kind::CheckCapsule: return Describe(capsuleCast.Check());
        case Kind::CheckSphere: return Describe(sphereCast.Check());
        case Kind::Linecast: return Describe(lineCast.Cast());
        case Kind::OverlapBox: return Describe(boxCast.Overlap());
        case Kind::OverlapBoxNonAlloc: return Describe(boxCast.OverlapNonAlloc());
        case Kind::OverlapSphere: return Describe(sphereCast.Overlap());
        case Kind::OverlapSphereNonAlloc: return Describe(sphereCast.OverlapNonAlloc());
        case Kind::Raycast: return Describe(rayCastAll.Cast());
        case Kind::RaycastAll: return Describe(rayCastAll.CastAll());
        case Kind::RaycastNonAlloc: return Describe(rayCastAll.CastNonAlloc());
        case Kind::SphereCast: return Describe(sphereCast.Cast());
        case Kind::SphereCastAll: return Describe(sphereCast.CastAll());
        case Kind::SphereCastNonAlloc: return Describe(sphereCast.CastNonAlloc());
    }
    // Reached for None, which so reports an empty text, unlike the "Nothing" of a query that ran
    // and found nothing.
    return "";
}

void RaycastingExamples::OnUpdate() {
    using Kind = PhysicsRaycast;
    constexpr Color kBlue{0, 0, 1};
    // Compares enumerators by position, so the variants of one cast must stay side by side in
    // PhysicsRaycast. The check and overlap kinds lie outside the ranges used below and draw
    // nothing.
    const auto isFrom = [this](Kind first, Kind last) { return drawsShape && first <= raycast && raycast <= last; };
    // The cube's edges are as long as the half extents, so it is half the size of the box that is cast.
    if (isFrom(Kind::BoxCast, Kind::BoxCastNonAlloc))
        ExtendedDebug::DrawBox(boxCast.center, boxCast.halfExtents / 2.0f, kNoRotation, kBlue);
    if (isFrom(Kind::CapsuleCast, Kind::CapsuleCastNonAlloc))
        ExtendedDebug::DrawCapsule(capsuleCast.point1, capsuleCast.point2, capsuleCast.radius, kBlue);
    if (isFrom(Kind::Linecast, Kind::Linecast)) DrawDebugLine(lineCast.start, lineCast.end, kBlue);
    // The line is as long as the direction vector; maxDistance plays no part in it.
    if (isFrom(Kind::Raycast, Kind::RaycastNonAlloc))
        DrawDebugLine(rayCastAll.origin, rayCastAll.origin + rayCastAll.direction, kBlue);
    if (isFrom(Kind::SphereCast, Kind::SphereCastNonAlloc))
        ExtendedDebug::DrawSphere(sphereCast.origin, sphereCast.radius, kBlue);
}

}  // namespace Velmora
