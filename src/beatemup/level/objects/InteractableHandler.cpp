/*
 * Turns the player's interact input into actions along two paths: a ray from the camera through
 * the pointer finds tapped objects, and a short ray ahead of her finds what she faces and drives
 * the interact button. _canInteract gates the probe and the crates, _isActionRunning gates the
 * taps. A sword blow on a DestructableDrop blocks both, and WeaponAction releases them at its end.
 */
#include "beatemup/level/objects/InteractableHandler.h"

#include "beatemup/level/crates/Pushable.h"
#include "beatemup/level/crates/vPushAction.h"
#include "beatemup/level/objects/DestructableDrop.h"
#include "beatemup/level/player/TriggerActions.h"
#include "beatemup/level/player/v2_5DController_Velmora.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/base/Tags.h"

namespace Velmora {
namespace {

constexpr float kTapReach = 100;
constexpr float kProbeHeight = 0.5f;
constexpr float kProbeReach = 0.75f;

/// Of equally deep ones, the first.
const Object* FarthestBack(const std::vector<Hit>& hits, std::string_view tag) {
    const Object* found = nullptr;
    for (const Hit& hit : hits) {
        const Object& object = hit.collider->Owner();
        // Depth is the z of the object, not of the hit point. The strict comparison keeps the
        // earlier of equals: of depths 2, 5, 5 the second hit wins.
        if (object.HasTag(tag) && (!found || object.Position().z > found->Position().z)) found = &object;
    }
    return found;
}

}  // namespace

void InteractableHandler::OnStart() {
    _v2_5DController = Owner().Get<v2_5DController_Velmora>();
    _vGenericAction = Owner().Get<vGenericAction_Velmora>();
    _vPushAction = Owner().Get<vPushAction>();
    // The search by name is a fallback for an unassigned field. It may find nothing, so the button
    // and the panel are tested before use.
    if (!_interactButton) _interactButton = Owner().SceneRoot().Find("InteractButton");
    if (!_interactMessagePanel) _interactMessagePanel = Owner().SceneRoot().Find("InteractMessage");
    if (_interactMessagePanel) _interactMessagePanel->SetActive(false);
}

void InteractableHandler::OnUpdate() {
    // Input is ignored while the time scale is 0, as in the pause menu, and during a custom
    // action. It is worked out once, so the steps below share one answer even if an earlier one
    // starts an action.
    const bool isUsed = _playerInput.InteractInput() && Time::Scale() > 0 && !_v2_5DController->IsInCustomAction();
    if (isUsed && _vPushAction->_isPushing) ReleaseTappedCrate();
    if (isUsed && !_isActionRunning) UseTapped();
    // Runs without input too, since it keeps the button up to date. While she is in the air or
    // blocked, the button stays as it was.
    if (_canInteract && _v2_5DController->IsGrounded()) ProbeAhead(isUsed);
}

std::vector<Hit> InteractableHandler::HitsUnderPointer() const {
    const Camera* const camera = Camera::Main();
    if (!camera) return {};
    return Physics::RaycastAll(camera->ScreenToRay(_playerInput.MousePosition()), kTapReach, {_interactableLayerMask});
}

void InteractableHandler::ReleaseTappedCrate() const {
    for (const Hit& hit : HitsUnderPointer())
        if (hit.collider->Owner().HasTag(Tags::InteractableClose)) return UseAsCrate(hit.collider->Owner());
}

void InteractableHandler::UseTapped() const {
    const std::vector<Hit> hits = HitsUnderPointer();
    if (const Object* far = FarthestBack(hits, Tags::InteractableRange)) Use(*far);
    const Object* const close = FarthestBack(hits, Tags::InteractableClose);
    // Objects tagged for range are used wherever the tap ray meets them, but close ones only when
    // she stands near enough. One tap can use one of each.
    if (close && glm::distance(close->Position(), Owner().Position()) <= _distanceToInteract) Use(*close);
}

void InteractableHandler::Use(const Object& object) const {
    // Collecting and pushing are tried independently, and only pushing asks for _canInteract.
    if (auto* trigger = object.GetInChildren<CollectTrigger>()) _vGenericAction->Collect(*trigger);
    UseAsCrate(object);
}

// While interaction is blocked the crate would not hear of it, and she would leave it while it stayed in her hands.
void InteractableHandler::UseAsCrate(const Object& object) const {
    if (!_canInteract || !object.Get<Pushable>() || !_vPushAction->_pushActionTemporary) return;
    _vPushAction->TriggerEnter();
    _v2_5DController->ShowBothWeapons(false);
}

void InteractableHandler::ProbeAhead(bool isUsed) {
    const Ray ahead{Owner().Position() + kUp * kProbeHeight, Owner().Forward()};
    const std::optional<Hit> hit = Physics::Raycast(ahead, kProbeReach, {_interactableLayerMask});
    Object* const object = hit ? &hit->collider->Owner() : nullptr;
    if (_interactButton) ShowButtonFor(object);
    // Passing this handler tells the object that the player is the one using it.
    if (auto* interactable = isUsed && object ? object->Get<IInteractable>() : nullptr) interactable->Interact(this);
}

void InteractableHandler::ShowButtonFor(Object* object) {
    _interactButton->SetActive(object != nullptr);
    // The sprites change only when a different object comes up, which spares the lookups on other
    // frames. The last object is remembered while nothing is ahead, as its sprites are still in
    // place when she turns back to it.
    if (!object || object == _lastInterctable) return;
    _lastInterctable = object;
    const ButtonSprites& look = object->Get<DestructableDrop>() ? _destorySprite : _interactSprite;
    _interactButton->Get<Control>()->pressedSprite = look.pressedSprite;
    _interactButton->Find("Icon")->Get<Image>()->SetSprite(look.selectedSprite);
}

// Nothing here ends the lock: until ResetAction runs, taps are ignored and her facing is held.
// WeaponAction does that for callers that also start a weapon.
void InteractableHandler::LockCharacter(Vec3 targetLock) {
    _isActionRunning = true;
    _v2_5DController->HoldFacing(true);
    // Only the side matters for facing: a target at x 2 and a player at 5 give -3, toward lower x.
    _v2_5DController->_flipCharacter.HandleFacingDirectionPlatformer(targetLock.x - Owner().Position().x, true, true);
}

void InteractableHandler::ResetAction() {
    _isActionRunning = false;
    _v2_5DController->HoldFacing(false);
}

void InteractableHandler::ActivateWeaponForTime(bool isPistol, float time, float activationDelay) {
    Start(WeaponAction(isPistol, time, activationDelay));
}

// Shows one weapon for `time` seconds and then undoes the whole interaction. For a sword blow with
// 0.35 seconds and no delay, the object breaks at 0.22, while she is still locked.
Routine InteractableHandler::WeaponAction(bool isPistol, float time, float activationDelay) {
    co_await Seconds(activationDelay);
    _v2_5DController->ShowSword(!isPistol);
    _v2_5DController->ShowGun(isPistol);
    co_await Seconds(time);
    ResetLockOn();
    ResetAction();
    _v2_5DController->ShowBothWeapons(false);
    _canInteract = true;
}

void InteractableHandler::ResetLockOn() const {
    // Raised after a sword blow as well as a shot, since WeaponAction comes through here for
    // either weapon.
    _shootEvents._action_End.Raise();
    if (_shootTarget) _shootTarget->SetLocalPosition(Vec3(0));
}

void InteractableHandler::ActivateInteractMessage(const std::string& message, float time) {
    if (!_interactMessagePanel) return;
    // The timer of an earlier message would hide the new one too soon: with 3 seconds each and the
    // second sent after 2, it would vanish after 1.
    _messageRoutine.Stop();
    // The panel is inactive until the next line, so the label has to be searched for among hidden
    // objects.
    _interactMessagePanel->GetInChildren<Label>(Hidden::Include)->SetText(message);
    _interactMessagePanel->SetActive(true);
    _messageRoutine = After(time, [this] { _interactMessagePanel->SetActive(false); });
}

void InteractableHandler::ReachOut() const {
    constexpr float kFade = 0.06f;
    if (!_v2_5DController->IsCrouching()) _v2_5DController->_animator->CrossFade("ReachOut", kFade);
}

// Stops the probe ahead and the use of crates, but not collecting by tap.
void InteractableHandler::BlockInteraction(float duration) {
    _canInteract = false;
    After(duration, [this] { _canInteract = true; });
}

}  // namespace Velmora
