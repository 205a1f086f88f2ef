/*
 * Moves the aim point each frame by a share of what remains to the static target, so it slows as
 * it nears.
 */
#include "town/hub/CameraMovingAim.h"

#include "engine/platform/Time.h"

namespace Velmora {
namespace {

constexpr float kCloseEnough = 0.1f;

/// Turns about the world's origin while the distance from it changes evenly.
Vec3 Swing(Vec3 from, Vec3 to, float share) {
    const Vec3 start = Normalized(from), goal = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(start, goal));
    // Parallel or opposite directions give no axis, so the point goes straight.
    if (axis == Vec3(0)) return Lerp(from, to, share);
    const float angle = std::atan2(glm::length(glm::cross(start, goal)), glm::dot(start, goal));
    // From (2,0,0) to (0,0,4), a share of 0.5 turns 45 degrees and gives length 3.
    return glm::angleAxis(angle * Clamp01(share), axis) * start * Lerp(glm::length(from), glm::length(to), share);
}

}  // namespace

void CameraMovingAim::OnUpdate() {
    const Object* target = *_currentAimTarget;
    if (!target || glm::distance(Owner().Position(), target->Position()) <= kCloseEnough) return;
    Owner().SetPosition(Swing(Owner().Position(), target->Position(), *_movingSpeed * Time::Delta()));
}

}  // namespace Velmora
