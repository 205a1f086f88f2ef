/*
 * Moves a virtual camera in two steps: its position, from a track or a followed object, and then
 * its rotation, which has to be worked out from the new position. `Share` gives each step the part
 * of the remaining way to cover this frame. After `Snap` or enabling, that part is the whole way
 * for one `Advance`.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/DollyTrack.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

VirtualCamera* VirtualCamera::Leading() {
    return LiveSet<VirtualCamera>::Highest(&VirtualCamera::priority);
}

void VirtualCamera::OnEnable() {
    LiveSet<VirtualCamera>::Join(this);
    Snap();
}

void VirtualCamera::OnDisable() {
    LiveSet<VirtualCamera>::Leave(this);
}

void VirtualCamera::Advance(float deltaTime) {
    if (track)
        Ride(deltaTime);
    else if (follow)
        Follow(deltaTime);
    if (lookAt) Aim(deltaTime);
    _isSettled = true;
}

float VirtualCamera::Share(float dampingSeconds, float deltaTime) const {
    return _isSettled ? DampFactor(dampingSeconds, deltaTime) : 1;
}

Vec3 VirtualCamera::FramingDirection() const {
    const float halfHeight = std::tan(glm::radians(lens.fieldOfView) / 2);
    // The centre, 0.5, maps to 0 and the right edge, 1, to the full half width.
    return {(screenPosition * 2.0f - 1.0f) * Vec2(halfHeight * 16 / 9, halfHeight), 1};
}

void VirtualCamera::Ride(float deltaTime) {
    // On a new track the distance from its point is kept and then worn down, so that the camera
    // does not jump.
    if (std::exchange(_shownTrack, track).Get() != track.Get())
        _offTrack = Owner().Position() - track->PointAt(_shownPathPosition);
    const float target = std::clamp(pathPosition, 0.0f, track->LastPosition());
    _shownPathPosition = Lerp(_shownPathPosition, target, Share(damping.z, deltaTime));
    const float across = Share(damping.x, deltaTime);
    _offTrack *= 1.0f - Vec3(across, Share(damping.y, deltaTime), across);
    Owner().SetPosition(track->PointAt(_shownPathPosition) + _offTrack);
}

void VirtualCamera::Follow(float deltaTime) {
    const Quat rotation = Owner().Rotation();
    const Vec3 wanted = follow->Position() + followOffset - rotation * FramingDirection() * distance;
    Vec3 gap = glm::conjugate(rotation) * (wanted - Owner().Position());
    // A gap of 0.5 with a dead zone of 0.3 leaves 0.2 to cover, and one of 0.2 leaves none. Depth
    // has no dead zone.
    if (_isSettled) gap -= Vec3(glm::clamp(Vec2(gap), -deadZone, deadZone), 0);
    for (int axis = 0; axis < 3; ++axis) gap[axis] *= Share(damping[axis], deltaTime);
    Owner().SetPosition(Owner().Position() + rotation * gap);
}

void VirtualCamera::Aim(float deltaTime) {
    const Vec3 toTarget = Normalized(lookAt->Position() + lookOffset - Owner().Position());
    if (toTarget == Vec3(0)) return;
    // Pitch, then yaw, each by what brings the framing direction onto the target: the horizon stays level.
    const Vec3 framed = Normalized(FramingDirection());
    const float reach = std::hypot(framed.y, framed.z);
    // Pitching keeps `reach`, so the target's height fixes the angle. The clamp keeps `asin`
    // defined when the target is steeper than pitching can bring the framing direction.
    const float pitch = std::atan2(framed.y, framed.z) - std::asin(std::clamp(toTarget.y / reach, -1.0f, 1.0f));
    const Vec3 pitched = glm::angleAxis(pitch, kRight) * framed;
    const float yaw = std::atan2(toTarget.x, toTarget.z) - std::atan2(pitched.x, pitched.z);
    const Quat wanted = FromEuler(glm::degrees(Vec3(pitch, yaw, 0)));
    const Quat eased = Slerp(Owner().Rotation(), wanted, Share(aimDamping, deltaTime));
    // Only the forward axis is kept, so a tilt picked up in the slerp is not carried on.
    Owner().SetRotation(LookRotation(eased * kForward));
}

}  // namespace Velmora::Engine
