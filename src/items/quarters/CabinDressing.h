#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
class DollyTrack;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

/// Glides a camera along a track once the cabin has loaded: it starts at the track's third point and, after a pause,
/// eases to its resting point with a softer damping than it keeps afterwards.
class CameraRevealCaptainQuarter final : public Component {
public:
    VELMORA_FIELDS(_cameraVirtual, _swordPath, _damping, _defaultDamping, _desiredIndex, _secondsToStart,
                   _aproxTimeDamp)

private:
    void OnStart() override;
    Routine TimedReveal();

    Ref<VirtualCamera> _cameraVirtual;
    Ref<DollyTrack> _swordPath;
    Vec3 _damping{0};
    Vec3 _defaultDamping{0};
    int _desiredIndex = 0;
    float _secondsToStart = 0;
    float _aproxTimeDamp = 1;
    /// The camera whose dolly this drives; it rides its own object along the track.
    Ref<VirtualCamera> _dolly;
};

/// The cabin's parrot: its idle clips call for a flight now and then, and it squawks as it takes off if asked to.
class ParrotIdleAnimations final : public Component {
public:
    /// One call in three sends the parrot off its perch.
    void SetRandomFlyAnimation();
    static bool RandomOneThirdChance();

    VELMORA_FIELDS(_animator, _useParrotSound)
    VELMORA_HANDLERS_WITH(Component, SetRandomFlyAnimation)

private:
    Ref<Animator> _animator;
    bool _useParrotSound = false;
};

}  // namespace Velmora
