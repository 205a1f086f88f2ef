#pragma once

#include "beatemup/level/traps/TrapTrigger.h"

namespace Velmora::Engine {
class ClipPlayer;
}

namespace Velmora {

class DamagingCollider;

/// Spikes that the plate inside their object sends up for the length of a clip.
class TrapSpringingSpikes final : public Component {
public:
    VELMORA_FIELDS(_animation, _triggerType, _damagingType)

private:
    void OnStart() override;
    void OnStep() override;
    void SetSpringAndCollidersOn(bool isOn);

    Ref<ClipPlayer> _animation;
    TrapTriggerType _triggerType = TrapTriggerType::SingleTime;
    TrapDamagingType _damagingType = TrapDamagingType::Damaging;

    std::vector<Ref<Collider>> damagingColliders;
    float _clipLength = 0;
    float _timer = 0;
    bool _activated = false;
};

/// A log that swings about z, from when a plate inside its object is tripped or else from the start.
class TrapSwingingLog final : public Component {
public:
    VELMORA_FIELDS(_swingingLog, _left_Damaging, _right_Damaging, _triggerType, _damagingType, _startAngle, _endAngle,
                   _speed)

private:
    void OnStart() override;
    void OnStep() override;
    void SetSwinging(bool isOn);
    void FinishSwing();
    void ShowAngle(float degrees) const;

    Ref<Object> _swingingLog;
    /// Only the one that leads hurts.
    Ref<DamagingCollider> _left_Damaging, _right_Damaging;
    TrapTriggerType _triggerType = TrapTriggerType::SingleTime;
    TrapDamagingType _damagingType = TrapDamagingType::Damaging;
    /// It hangs straight down at 0, and never goes over the top.
    float _startAngle = 270;
    float _endAngle = 90;
    float _speed = 0.5f;  // swings a second

    std::vector<Ref<Collider>> _damagingColliders;
    float _startTime = 0;
    bool _activated = false;
};

}  // namespace Velmora
