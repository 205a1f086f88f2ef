/*
 * Moves an object along the corners of a path found on its mesh. SetDestination stores the path,
 * and Advance walks it, dropping corners as they are reached, so that the stored path holds just
 * what lies ahead. Disabling clears both the path and the motion.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/data/Json.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

void NavAgent::OnRead(const Json& json) const {
    if (!mesh) json.Fail("an agent needs a mesh");
}

void NavAgent::OnEnable() {
    LiveSet<NavAgent>::Join(this);
}

void NavAgent::OnDisable() {
    LiveSet<NavAgent>::Leave(this);
    _ahead = {};
    _currentSpeed = 0;
    _velocity = {};
}

NavPath NavAgent::CalculatePath(Vec3 target) const {
    return mesh->FindPath(Owner().Position(), target);
}

bool NavAgent::SetDestination(Vec3 target) {
    // Replaces the old path even when the search fails, which halts the agent. A partial path
    // counts as success.
    _ahead = CalculatePath(target);
    return _ahead.status != PathStatus::Invalid;
}

Vec3 NavAgent::Destination() const {
    return _ahead.corners.empty() ? Owner().Position() : _ahead.corners.back();
}

NavPath NavAgent::Path() const {
    NavPath path = _ahead;
    // Without a path this still leaves one corner, so the remaining distance comes to 0.
    if (path.corners.empty() || path.corners.front() != Owner().Position())
        path.corners.insert(path.corners.begin(), Owner().Position());
    return path;
}

float NavAgent::RemainingDistance() const {
    return IsLive() ? Path().Length() : std::numeric_limits<float>::infinity();
}

void NavAgent::Advance(float deltaTime) {
    if (deltaTime <= 0) return;
    std::vector<Vec3>& corners = _ahead.corners;
    // Speed builds up gradually but drops to 0 at once.
    _currentSpeed = isStopped || corners.empty() ? 0 : MoveTowards(_currentSpeed, speed, acceleration * deltaTime);

    const Vec3 start = Owner().Position();
    Vec3 position = start;
    // One step may pass several corners: with 0.5 to go and a corner 0.2 away, 0.3 is left for the
    // next.
    for (float left = _currentSpeed * deltaTime; left > 0 && !corners.empty();) {
        const float toCorner = glm::distance(position, corners.front());
        position = MoveTowards(position, corners.front(), left);
        if (toCorner <= left) corners.erase(corners.begin());
        left -= toCorner;
    }
    _velocity = (position - start) / deltaTime;
    if (position == start) return;
    Owner().SetPosition(position);
    Face(_velocity, deltaTime);
}

void NavAgent::Face(Vec3 direction, float deltaTime) {
    if (turnSpeed <= 0) return;
    const float yaw = ToEuler(Owner().Rotation()).y;
    // Wrapped to the short way round: from 350 to 10 degrees is a turn of 20, not -340.
    const float turn = std::remainder(glm::degrees(std::atan2(direction.x, direction.z)) - yaw, 360.0f);
    Owner().SetRotation(AngleAxis(MoveTowards(yaw, yaw + turn, turnSpeed * deltaTime), kUp));
}

}  // namespace Velmora::Engine
