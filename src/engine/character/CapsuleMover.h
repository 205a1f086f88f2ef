#pragma once

#include "engine/physics/Queries.h"

namespace Velmora::Engine {

/// Slides an upright capsule through the world in x and y, and never through anything solid.
class CapsuleMover {
public:
    /// Gets out of whatever has moved into it.
    void Unstick();
    /// Follows the ground, over steps and along slopes, or leaves it at an edge. False if something was in the way.
    bool Walk(float distance);
    /// Sideways through the air. False if something was in the way.
    bool Drift(float distance);
    /// False if it met a ceiling.
    bool Rise(float distance);
    /// Slides down what is too steep to stand on. `heading` is the way it wants to go: it catches a ledge on that side.
    void Fall(float distance, float heading);
    bool HasRoomFor(float fullHeight) const;

    Vec3 feet{0};
    float radius = 0.3f;
    float height = 1.8f;
    float stepHeight = 0;
    /// In degrees.
    float slopeLimit = 0;
    QueryFilter filter;
    /// What it stands on after `Walk` or `Fall`; null in the air.
    Collider* ground = nullptr;

private:
    CapsuleVolume Shape(float fullHeight, float inset) const;
    /// Moves as far as it can, and gives what stopped it.
    std::optional<Hit> Sweep(Vec3 movement);
    /// Goes down to the ground if that is within reach, and otherwise stays. Gives what it met, ground or not.
    std::optional<Hit> Settle(float reach, float heading);
    bool IsGentle(Vec3 normal) const;
    bool HasFloor(Vec3 from, float depth) const;
    bool Supports(const Hit& hit, float heading) const;
};

}  // namespace Velmora::Engine
