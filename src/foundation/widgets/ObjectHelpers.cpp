/*
 * Gives objects small behaviours: turning by swipe, following a target, choosing an animation and
 * taking over another object's pose. Turning and following are checked anew on every update, the
 * animation is set once at the start, and the pose is copied only when asked for.
 */
#include "foundation/widgets/ObjectHelpers.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Input.h"

namespace Velmora {

void RotateCharacter::OnUpdate() {
    const std::vector<Touch>& touches = Input::Touches();
    // A second finger stops the turning, and so does a finger that rests.
    if (!_canRotate || touches.size() != 1 || touches.front().phase != TouchPhase::Moved) return;
    const Camera* camera = Camera::Main();
    if (!camera || !Physics::Raycast(camera->ScreenToRay(Input::PointerPosition()))) return;
    // Only sideways movement counts, with its sign turned round: a delta.x of 10 gives an angle of
    // -10 about the up axis.
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(-touches.front().delta.x, kUp));
}

void FollowPosition::OnLateUpdate() {
    if (!_targetObject) return;
    // The offset is added in world axes, so it does not turn or scale with the target.
    Owner().SetPosition(_targetObject->Position() + _offset);
    if (_followScale) Owner().SetLocalScale(_targetObject->LocalScale());
}

void PlayAnimationByIndex::OnStart() {
    Ref(Owner().Get<Animator>())->SetInt("Index", _targetAnimIndex);
}

void BarrelPostioner::SetPosition(const Ref<Object>& targetObject) {
    Owner().SetPosition(targetObject->Position());
    Owner().SetRotation(targetObject->Rotation());
}

}  // namespace Velmora
