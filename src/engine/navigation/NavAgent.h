#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// Moves its object along paths on a navigation mesh. Disabling it drops its path.
class NavAgent final : public Component {
public:
    NavPath CalculatePath(Vec3 target) const;
    /// Sets out at once. False, and no path, if there is no way to start or end.
    bool SetDestination(Vec3 target);
    /// The end of its path; without one, where it is.
    Vec3 Destination() const;
    /// From where it is, through the corners still ahead.
    NavPath Path() const;
    /// 0 without a path; infinite while it is disabled.
    float RemainingDistance() const;
    Vec3 Velocity() const { return _velocity; }

    /// Called by the navigation module.
    void Advance(float deltaTime);

    VELMORA_FIELDS(mesh, speed, acceleration, turnSpeed, isStopped)
    void OnRead(const Json& json) const;

    const NavMesh* mesh = nullptr;
    float speed = 1;
    float acceleration = 8;
    /// Degrees per second with which it turns to face its way. 0 leaves its rotation alone.
    float turnSpeed = 240;
    /// Halts it, keeping its path.
    bool isStopped = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Face(Vec3 direction, float deltaTime);

    NavPath _ahead;
    float _currentSpeed = 0;
    Vec3 _velocity{0};
};

}  // namespace Velmora::Engine
