/*
 * Lets a character use the action trigger it stands in. Contacts choose the trigger, a button
 * press on the ground starts it, and `DoAction` raises the event, plays the animation, presses the
 * trigger and schedules the end. Ending frees the slot for the next contact.
 */
#include "engine/character/ActionListener.h"

#include "engine/animation/Animator.h"
#include "engine/character/ActionTrigger.h"
#include "engine/character/CharacterMotor.h"
#include "engine/physics/Body.h"

namespace Velmora::Engine {

void ActionListener::OnCreate() {
    _motor = Owner().Get<CharacterMotor>();
}

void ActionListener::MatchTarget(float x, float startTime, float endTime) const {
    // Height and depth stay as they are, so the match moves the character along x only.
    const Vec3 here = Owner().Position();
    _motor->_animator->MatchTarget({x, here.y, here.z}, Owner().Rotation(), startTime, endTime);
}

void TriggerActionListener::OnTriggerStay(Collider& other) {
    // The first trigger touched is kept until it is left or its action ends, even if others
    // overlap it.
    if (!_triggerAction && other.Owner().HasTag("Action")) _triggerAction = other.Owner().Get<ActionTrigger>();
}

void TriggerActionListener::OnTriggerExit(Collider& other) {
    if (_triggerAction && &_triggerAction->Owner() == &other.Owner()) _triggerAction = nullptr;
}

void TriggerActionListener::OnUpdate() {
    if (_actionInput.WasPressed() && _motor->IsGrounded() && !_motor->IsInCustomAction()) DoAction();
}

void TriggerActionListener::DoAction() {
    ActionTrigger* const trigger = _triggerAction;
    // `_ending` runs for the whole action, which blocks a second one even when no animation plays.
    if (!trigger || trigger->_wasPressed || _ending.IsRunning()) return;
    _onDoAction.Raise(trigger);
    TriggerAnimation(*trigger);
    trigger->Press(&Owner());
    _ending = After(trigger->_endDelay, [this] { EndAction(); });
}

void TriggerActionListener::TriggerAnimation(const ActionTrigger& trigger) const {
    constexpr float kFade = 0.1f;
    if (trigger._playAnimation.empty()) return;
    _motor->_body->velocity.x = 0;
    _motor->_animator->CrossFade(trigger._playAnimation, kFade);
    if (trigger._matchTarget)
        MatchTarget(trigger._matchTarget->Position().x, trigger._startMatchTarget, trigger._endMatchTarget);
}

void TriggerActionListener::EndAction() {
    _onEndAction.Raise();
    _triggerAction = nullptr;
}

}  // namespace Velmora::Engine
