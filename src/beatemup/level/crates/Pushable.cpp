/*
 * Lets the player take hold of a crate, drags it along with her hands, and lets it be kicked or
 * knocked away. Interact toggles between StartDrag and EndDrag, and after a short delay
 * OnLateUpdate moves the crate and sets her speed and direction each frame. StopFollowing is the
 * common way out, used by both EndDrag and KickCrate, while TakeKick applies the impulse of a
 * kick. The drag code relies on the controller that the first Interact stores. A knocked crate
 * stops following until it has slid to rest.
 */
#include "beatemup/level/crates/Pushable.h"

#include "beatemup/level/objects/InteractableHandler.h"
#include "beatemup/level/player/PlayerCollider.h"
#include "beatemup/level/player/v2_5DController_Velmora.h"
#include "beatemup/level/player/v2_5DInput_Velmora.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/platform/Time.h"
#include "foundation/base/AnimationNames.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {
namespace {

constexpr float kFade = 0.1f;
constexpr float kExitSeconds = 0.8f;
/// The share of the way to her hands that the crate covers in a physics step.
constexpr float kFollowShare = 0.9f;
constexpr float kRestingSpeed = 0.01f;

}  // namespace

using BeatemupAnimatorParameters::ActionState;

void Pushable::OnStart() {
    if (!_rigidbody) _rigidbody = Owner().Get<Body>();
}

// A crate without a body gets one on first use. It cannot leave its z plane, and can turn only
// about the z axis.
Body& Pushable::GetBody() {
    if (!_rigidbody) {
        _rigidbody = &Owner().Add<Body>();
        _rigidbody->frozenPosition = {.z = true};
        _rigidbody->frozenRotation = {.x = true, .y = true};
        _rigidbody->angularDrag = 0;
        _rigidbody->mass = 50;
    }
    return *_rigidbody;
}

bool Pushable::IsBlocked(Direction way, float distance, LayerMask layers) {
    // The distance is measured from the crate's position and not from its side. Triggers and the
    // crate itself do not count as obstacles.
    const QueryFilter solids{.layers = layers, .triggers = false, .ignore = &GetBody().Owner()};
    return Physics::Raycast({Owner().Position(), kRight * SignOf(way)}, distance, solids).has_value();
}

void Pushable::Interact(InteractableHandler* controller) {
    if (!controller) return;
    if (!_v2_5DController) {
        _v2_5DController = controller->_v2_5DController;
        // Taken once, before any drag has slowed her. Read during a drag, it would store the
        // reduced speed as her normal one.
        _initalRunSpeed = _v2_5DController->_gait.runningSpeed;
    }
    if (!canInteract || !_v2_5DController->IsGrounded()) return;
    controller->BlockInteraction(kEnterPushAnimationDuration);

    const Vec3 toPlayer = controller->Owner().Position() - Owner().Position();
    const Direction side = toPlayer.x > 0 ? Direction::Right : Direction::Left;
    // Room is needed only on her side and only to take hold, so a wall behind her does not keep
    // her from letting go.
    if (!_isDragged && IsBlocked(side, kFreeSpaceNeededToBeAbleToInteract, _canInteractMask)) {
        controller->ActivateInteractMessage(kCantPushMessage, InteractableHandler::kInteractMessageDuration);
        AudioManager::Instance().PlaySound(PlayerSounds::Combo_Fail);
    } else if (glm::length(toPlayer) < kInteractionRange) {
        _isDragged ? EndDrag() : StartDrag(side);
    }
}

void Pushable::StartDrag(Direction playerSide) {
    v2_5DController_Velmora& player = *_v2_5DController;
    _isDragged = true;
    _playerSide = playerSide;
    // She starts by pushing, that is, away from her own side: standing on the right, she heads
    // left.
    _desiredDirection = DirectionOf(-SignOf(playerSide));
    // A FreezeAtRest left over from the last release would make the crate kinematic in the middle
    // of this drag.
    _settling.Stop();
    _settling = After(kCrateDelayFollow, [this] {
        GetBody().isKinematic = false;
        _interpolatePosition = true;
    });

    if (player._crateLimiter) player._crateLimiter->SetActive(true);
    if (player.IsCrouching()) player.Crouch();
    player._platformingInput->ActivateJumpAndCrouch(false);
    player.HoldFacing(true);
    player._gait.runningSpeed = _speedReduction * _initalRunSpeed;
    player._body->velocity = Vec3(0);
    player._flipCharacter.HandleFacingDirectionPlatformer(SignOf(_desiredDirection), true, true);
    player.Owner().SetPosition((playerSide == Direction::Right ? _rightPushTransform : _leftPushTransform)->Position());
    // Measured after she has been put in place, as HasLostGrip compares later heights with this
    // one.
    _gripHeight = Owner().Position().y - player.Owner().Position().y;

    player._animator->SetInt(ActionState, 1);
    player._animator->CrossFade(PlayAnimations::Push_Enter, kFade);
    AudioManager::Instance().PlaySound(PlayerSounds::Crate_PushEnter);
}

// Both timers must stop. A pending direction change would call UpdateSpeed later and slow her
// again after her normal speed is restored.
void Pushable::StopFollowing() {
    _isDragged = _interpolatePosition = false;
    _settling.Stop();
    _directionChange.Stop();
    if (_v2_5DController->_crateLimiter) _v2_5DController->_crateLimiter->SetActive(false);
    _v2_5DController->_gait.runningSpeed = _initalRunSpeed;
    AudioManager::Instance().StopAudioSourceBasedOnAudioTag(SFXSounds::Crate_Push);
}

void Pushable::EndDrag() {
    v2_5DController_Velmora& player = *_v2_5DController;
    StopFollowing();
    // Must follow StopFollowing, which stops whatever _settling holds.
    _settling = Start(FreezeAtRest());
    player._platformingInput->ActivateJumpAndCrouch(true);
    if (!player.IsKnockedDown()) player._body->velocity.x = 0;
    player.OnPushCrateAnimation(false);
    After(kExitSeconds, [this] {
        _v2_5DController->_animator->SetInt(ActionState, 0);
        _v2_5DController->HoldFacing(false);
    });
    // The grip may have been lost because another animation took over, and the exit must not cut
    // that one short.
    if (player._animator->IsPlayingTag(kHoldingTag) && !player.IsKnockedDown())
        player._animator->CrossFade(PlayAnimations::Push_Exit, kFade);
    AudioManager::Instance().PlaySound(PlayerSounds::Crate_PushExit);
}

/// A crate let go over an edge must land first.
Routine Pushable::FreezeAtRest() {
    constexpr float kSettlingSeconds = 0.3f;
    // Waits before the first test, because a crate just released over an edge has hardly begun to
    // fall and would pass as resting. The test is then repeated every 0.3 seconds.
    do {
        co_await Seconds(kSettlingSeconds);
    } while (_isKnockedback || std::abs(GetBody().velocity.y) >= kRestingSpeed);
    GetBody().velocity = Vec3(0);
    GetBody().isKinematic = true;
}

void Pushable::OnLateUpdate() {
    if (_isDragged && HasLostGrip()) EndDrag();
    if (!_interpolatePosition || _isKnockedback || Time::Delta() == 0) return;
    FollowHands();
    PlayScraping();
    // Until the pause for a change of direction is over, her speed must stay at 0, and UpdateSpeed
    // would raise it again.
    if (_directionChange.IsRunning()) return;
    UpdateSpeed();
    UpdateDirection();
}

/// One of the two has gone over an edge, or a blow or a fight has taken her hands off it.
bool Pushable::HasLostGrip() {
    constexpr float kLongestReach = 0.7f;
    const float height = Owner().Position().y - _v2_5DController->Owner().Position().y;
    // If the grip was at a height of 0.5 and she drops by 0.8, the difference is 0.8, more than
    // the reach of 0.7, and the grip is lost.
    return std::abs(height - _gripHeight) > kLongestReach || !HasGroundWithin(kLongestReach) ||
           !_v2_5DController->_animator->IsPlayingTag(kHoldingTag);
}

bool Pushable::HasGroundWithin(float depth) {
    const Object& crate = GetBody().Owner();
    const Bounds box = Ref(crate.Get<Collider>())->WorldBounds();
    const BoxVolume slab{box.Centre(), box.Size() * Vec3(0.5f, 0, 0.5f)};
    const QueryFilter solids{.layers = LayersTouching(crate.Layer()), .triggers = false, .ignore = &crate};
    // The flat slab starts at the middle of the box, so half the height is used up in reaching its
    // underside. A box 1 high with a depth of 0.7 is cast 1.2 down.
    return Physics::Cast(slab, -kUp, box.Size().y / 2 + depth, solids).has_value();
}

// Every frame, as she moves, or the crate would judder in her hands.
void Pushable::FollowHands() {
    const Animator& animator = *_v2_5DController->_animator;
    const Vec3 hands = (animator.Bone("LeftHand").Position() + animator.Bone("RightHand").Position()) / 2.0f;
    // The offset keeps the crate on the far side of her hands. With hands at 5 and an offset of
    // 0.4, the crate aims for 4.6 when she is on the right and 5.4 when she is on the left.
    const float gap = hands.x - _boxHandOffset.x * SignOf(_playerSide) - Owner().Position().x;
    // Makes the pull independent of the frame rate. A frame as long as a physics step closes 90%
    // of the gap. One half as long closes about 68%, and two of those leave the same 10%.
    const float share = 1 - std::pow(1 - kFollowShare, Time::Delta() / Time::kStep);
    Object& crate = GetBody().Owner();
    crate.SetPosition(crate.Position() + kRight * gap * share);
    // The position is set directly, so a speed left in the body would move the crate a second
    // time.
    GetBody().velocity.x = 0;
}

void Pushable::PlayScraping() const {
    AudioManager& audio = AudioManager::Instance();
    const bool isMoving = std::abs(_v2_5DController->_body->velocity.x) > kRestingSpeed;
    // Acts only when movement and sound disagree, so the sound is not started afresh every frame.
    if (isMoving == audio.IsAudioSourcePlaying(AudioManager::AudioSourceType::SFX)) return;
    isMoving ? audio.PlaySound(SFXSounds::Crate_Push) : audio.StopAudioSourceBasedOnAudioTag(SFXSounds::Crate_Push);
}

void Pushable::UpdateSpeed() {
    // Moving towards her own side is pulling. With a normal speed of 4, a reduction of 0.5 and a
    // pull factor of 0.6, she pushes at 2 and pulls at 1.2. An obstacle ahead makes it 0.
    const float effort = _desiredDirection == _playerSide ? _pullSlowPercentage : 1;
    const float factor = IsBlocked(_desiredDirection, _stopDistance, _blockLayerMask) ? 0 : effort;
    _v2_5DController->_gait.runningSpeed = factor * _speedReduction * _initalRunSpeed;
}

void Pushable::UpdateDirection() {
    const Direction wanted = DirectionOf(_v2_5DController->_input);
    if (wanted == Direction::None || wanted == _desiredDirection) return;
    // Stored before the pause, so that UpdateSpeed afterwards looks for obstacles on the new side
    // and picks push or pull by it.
    _desiredDirection = wanted;
    _v2_5DController->_gait.runningSpeed = 0;
    _directionChange = After(kPlayerDirectionChangeWait, [this] { UpdateSpeed(); });
}

void Pushable::KickCrate(bool kickOnlyAnimation) {
    Body& body = GetBody();
    if (!_isDragged) return;
    // Not EndDrag, whose exit animation and delayed release of her facing would interfere with the
    // kick.
    StopFollowing();
    body.velocity = Vec3(0);
    body.Owner().SetParent(nullptr);

    v2_5DController_Velmora& player = *_v2_5DController;
    player.SetGravityAndCollision(false);
    player._body->velocity = Vec3(0);
    player._input = 0;
    player._platformingInput->_lockInput = true;
    player.HoldFacing(true);
    const auto state = kickOnlyAnimation ? PlayAnimations::KickCrate_Start : PlayAnimations::JumpAndKickCrate_Start;
    player._animator->CrossFade(state, kFade);
}

void Pushable::TakeKick(Vec3 impulse) {
    Body& body = GetBody();
    // From here on Interact turns this crate down.
    canInteract = false;
    // Gives the box the friction of a newly made collider, in place of its own.
    if (auto* box = body.Owner().Get<Collider>()) box->friction = Collider().friction;
    // A crate kicked before the follow delay has run out may still be kinematic, and an impulse
    // would not move it.
    body.isKinematic = false;
    body.interpolate = true;
    body.AddImpulse(impulse);
    AudioManager::Instance().PlaySound(SFXSounds::KickCrate);
}

void Pushable::Knockback(const Object& target) {
    _isKnockedback = true;
    GetBody().isKinematic = false;
    // Pushes away from the target: a crate at 3 and a target at 5 give a force to the left. At
    // equal positions it goes right.
    GetBody().AddForce(kRight * (Owner().Position().x < target.Position().x ? -_knockbackForce : _knockbackForce));
    Start(Slide());
}

Routine Pushable::Slide() {
    // The force turns into speed only in the next physics step. Without this wait the crate would
    // still count as resting and the slide would end at once.
    co_await NextStep();
    co_await Until([this] { return std::abs(GetBody().velocity.x) <= kRestingSpeed; });
    _isKnockedback = false;
}

void Pushable::OnTriggerEnter(Collider& other) {
    // Only a crate that is still sliding from a knock throws her back.
    if (_isKnockedback && _v2_5DController && IsPlayer(other)) _v2_5DController->HardKnockback(Owner().Position());
}

}  // namespace Velmora
