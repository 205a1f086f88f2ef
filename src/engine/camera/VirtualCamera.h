#pragma once

#include <optional>

#include "engine/camera/Camera.h"

namespace Velmora::Engine {

class DollyTrack;

/// A shot that a `CameraDriver` can show. It moves its own object: along a dolly track if it has one, else after the
/// object it follows, else not at all. Then it turns to what it looks at, if anything.
/// Every damping is the number of seconds in which it all but catches up; 0 is rigid.
class VirtualCamera final : public Component {
public:
    /// Of the enabled ones, that with the highest priority; of equals, the one enabled last. Null if there is none.
    static VirtualCamera* Leading();

    /// Moves for one frame. Called by the camera module.
    void Advance(float deltaTime);
    /// In the next frame it goes straight to where it is headed.
    void Snap() { _isSettled = false; }

    VELMORA_FIELDS(priority, lens, blendSeconds, track, pathPosition, follow, followOffset, distance, deadZone, damping,
                   lookAt, lookOffset, aimDamping, screenPosition)
    VELMORA_HANDLERS(Snap)

    int priority = 10;
    Lens lens;
    /// How long the blend to this shot takes, in place of the driver's own time.
    std::optional<float> blendSeconds;

    Ref<DollyTrack> track;
    /// Where on the track it is headed. It gets there along the track, slowed by the z damping.
    float pathPosition = 0;

    /// It keeps `distance` behind this object, along its own forward axis.
    Ref<Object> follow;
    /// Added to the followed position, in the world's axes.
    Vec3 followOffset{0};
    float distance = 10;
    /// How far the followed object may stray to either side, and up or down, before the camera moves.
    Vec2 deadZone{0};
    /// Across, up and along the view; on a track, x and y smooth a change of track and z the travel along it.
    Vec3 damping{0};

    Ref<Object> lookAt;
    Vec3 lookOffset{0};
    float aimDamping = 0;
    /// Where the object looked at or followed appears: fractions of a 16:9 view, from its bottom left.
    Vec2 screenPosition{0.5f};

private:
    void OnEnable() override;
    void OnDisable() override;
    void Ride(float deltaTime);
    void Follow(float deltaTime);
    void Aim(float deltaTime);
    float Share(float dampingSeconds, float deltaTime) const;
    /// The direction, in the camera's space and one metre deep, that is seen at `screenPosition`.
    Vec3 FramingDirection() const;

    bool _isSettled = false;
    float _shownPathPosition = 0;
    Ref<DollyTrack> _shownTrack;
    /// What is left of the jump from the previous track.
    Vec3 _offTrack{0};
};

}  // namespace Velmora::Engine
