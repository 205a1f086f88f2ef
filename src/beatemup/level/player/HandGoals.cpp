/*
 * Steers the head and hands on top of the playing clip. Both components subscribe to the
 * animator's onReachGoals at start and stay subscribed; a flag decides whether a call does
 * anything.
 */
#include "beatemup/level/player/HandGoals.h"

#include "engine/animation/Animator.h"

namespace Velmora {

void PistolIK::OnStart() {
    if (_animator) _animator->onReachGoals.Add(this, &PistolIK::ReachGoals);
}

void PistolIK::Activate(const Ref<Object>& lookTransform) {
    _target = lookTransform;
    _IKActive = true;
}

void PistolIK::ResetIK() {
    _IKActive = false;
    if (_target) _target->SetPosition(Vec3(0));
}

void PistolIK::ReachGoals() const {
    if (!_IKActive) return;
    if (_target) _animator->LookAt(_target->Position(), 1);
    // Reaching for the bone's own place pins the left hand where the clip has it, so that turning
    // to the target does not drag it away.
    const Object& hand = _animator->Bone("LeftHand");
    _animator->ReachFor(Hand::Left, hand.Position(), 1, hand.Rotation());
}

void IkSystem::OnStart() {
    animator = Owner().Get<Animator>();
    animator->onReachGoals.Add(this, &IkSystem::ReachGoals);
}

void IkSystem::ReachGoals() const {
    if (!handIkActive) return;
    animator->ReachFor(Hand::Right, rightHandIk->Position(), rightHandWeight);
    animator->ReachFor(Hand::Left, leftHandIk->Position(), leftHandWeight);
}

}  // namespace Velmora
