#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora {

/// While the pistol is aimed, turns the head to the target and holds the left hand where the clip put it.
class PistolIK final : public Component {
public:
    void Activate(const Ref<Object>& lookTransform);
    /// Also sends the target to the world's origin.
    void ResetIK();

    VELMORA_FIELDS(_animator)
    VELMORA_HANDLERS(Activate, ResetIK)

private:
    void OnStart() override;
    void ReachGoals() const;

    Ref<Animator> _animator;
    Ref<Object> _target;
    bool _IKActive = false;
};

/// Draws both hands of the character beside it to two targets.
class IkSystem final : public Component {
public:
    VELMORA_FIELDS(handIkActive, rightHandIk, leftHandIk, rightHandWeight, leftHandWeight)

    bool handIkActive = false;
    Ref<Object> rightHandIk, leftHandIk;
    float rightHandWeight = 1, leftHandWeight = 1;

private:
    void OnStart() override;
    void ReachGoals() const;

    Ref<Animator> animator;
};

}  // namespace Velmora
