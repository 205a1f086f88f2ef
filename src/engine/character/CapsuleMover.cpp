#include "engine/character/CapsuleMover.h"

namespace Velmora::Engine {
namespace {

/// Sweeps are made with a capsule this much thinner, so that they never start in touch with the floor or a wall.
constexpr float kSkin = 0.015f;
constexpr float kNegligible = 1e-4f;

Vec3 InPlane(Vec3 vector) {
    return Normalized({vector.x, vector.y, 0});
}

}  // namespace

CapsuleVolume CapsuleMover::Shape(float fullHeight, float inset) const {
    return {feet + kUp * radius, feet + kUp * std::max(fullHeight - radius, radius + kSkin), radius - inset};
}

std::optional<Hit> CapsuleMover::Sweep(Vec3 movement) {
    constexpr float kFlattestApproach = 0.25f;
    const float length = glm::length(movement);
    if (length < kNegligible) return std::nullopt;
    const Vec3 direction = movement / length;
    if (auto hit = Physics::Cast(Shape(height, kSkin), direction, length + kSkin / kFlattestApproach, filter)) {
        const float free = hit->distance - kSkin / std::max(-glm::dot(direction, hit->normal), kFlattestApproach);
        if (free < length) {
            feet += direction * std::max(free, 0.0f);
            return hit;
        }
    }
    feet += movement;
    return std::nullopt;
}

void CapsuleMover::Unstick() {
    constexpr int kMostPushes = 4;
    for (int push = 0; push < kMostPushes; ++push) {
        const std::vector<Hit> overlaps = Physics::Overlap(Shape(height, 0), filter);
        const auto deepest = std::ranges::max_element(overlaps, {}, &Hit::distance);
        if (deepest == overlaps.end() || deepest->distance < kSkin / 4) return;
        feet += InPlane(deepest->normal) * deepest->distance;
    }
}

bool CapsuleMover::HasRoomFor(float fullHeight) const {
    return Physics::Overlap(Shape(fullHeight, 2 * kSkin), filter).empty();
}

bool CapsuleMover::IsGentle(Vec3 normal) const {
    return normal.y >= std::cos(glm::radians(slopeLimit));
}

bool CapsuleMover::HasFloor(Vec3 from, float depth) const {
    constexpr float kAbove = 0.1f;
    const auto floor = Physics::Raycast({from + kUp * kAbove, -kUp}, kAbove + depth, filter);
    return floor && IsGentle(floor->normal);
}

// Against an edge the contact is steep however flat the top is. An edge ahead holds if there is a floor just beyond it,
// and one behind if it is only a stair.
bool CapsuleMover::Supports(const Hit& hit, float heading) const {
    constexpr float kInset = 0.03f;
    if (IsGentle(hit.normal)) return true;
    if (hit.normal.y <= 0 || heading == 0) return false;
    if (hit.normal.x * heading > 0) return HasFloor(feet, stepHeight);
    return HasFloor(hit.point + kRight * std::copysign(kInset, heading), kInset);
}

std::optional<Hit> CapsuleMover::Settle(float reach, float heading) {
    const Vec3 start = feet;
    const std::optional<Hit> hit = Sweep(-kUp * reach);
    ground = hit && Supports(*hit, heading) ? hit->collider : nullptr;
    if (!ground) feet = start;
    return hit;
}

// Up, across and down again: lifted clear of the floor, it has no seam to catch on.
bool CapsuleMover::Walk(float distance) {
    const Vec3 start = feet;
    if (std::abs(distance) >= kNegligible) {
        Sweep(kUp * stepHeight);
        const float lift = feet.y - start.y;
        const bool isClear = !Sweep(kRight * distance);
        const std::optional<Hit> below = Settle(lift + stepHeight, distance);
        if (isClear && ground && below->point.y <= start.y + stepHeight + kSkin) return true;
        feet = start;
    }
    const bool isClear = Drift(distance);
    if (const auto below = Settle(stepHeight, distance); below && !ground) Fall(stepHeight / 8, distance);
    return isClear;
}

bool CapsuleMover::Drift(float distance) {
    const float target = feet.x + distance;
    const std::optional<Hit> hit = Sweep(kRight * distance);
    if (!hit) return true;
    if (!IsGentle(hit->normal)) return false;
    const float rest = target - feet.x;
    return !Sweep({rest, -rest * hit->normal.x / hit->normal.y, 0});
}

bool CapsuleMover::Rise(float distance) {
    ground = nullptr;
    const float target = feet.y + distance;
    const std::optional<Hit> hit = Sweep(kUp * distance);
    if (!hit) return true;
    if (IsGentle(-hit->normal)) return false;
    // The corner of a ceiling only nudges it aside.
    const Vec3 rest = kUp * (target - feet.y), normal = InPlane(hit->normal);
    return !Sweep(rest - normal * glm::dot(rest, normal));
}

void CapsuleMover::Fall(float distance, float heading) {
    const float target = feet.y - distance;
    std::optional<Hit> hit = Sweep(-kUp * distance);
    if (hit && !Supports(*hit, heading)) {
        const Vec3 rest = kUp * (target - feet.y), normal = InPlane(hit->normal);
        // Whatever stops the slide holds it, even the other side of a steep cleft: from there it can jump out.
        hit = Sweep(rest - normal * glm::dot(rest, normal));
    }
    ground = hit ? hit->collider : nullptr;
}

}  // namespace Velmora::Engine
