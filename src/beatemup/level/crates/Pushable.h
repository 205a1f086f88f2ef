#pragma once

#include "beatemup/combat/rules/Direction.h"
#include "beatemup/level/objects/IInteractable.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

namespace Velmora {

class v2_5DController_Velmora;

/// A crate that the player takes hold of, pushes, pulls and kicks. Its object lies at the crate's middle.
class Pushable final : public Component, public IInteractable, public ContactListener {
public:
    static constexpr float kInteractionRange = 1.5f;
    static constexpr float kCrateDelayFollow = 0.85f;
    static constexpr float kEnterPushAnimationDuration = 1.6f;
    static constexpr float kPlayerDirectionChangeWait = 0.4f;
    static constexpr float kFreeSpaceNeededToBeAbleToInteract = 1.25f;
    static constexpr const char* kCantPushMessage = "Can't do that";
    /// Of the player's states in which she has her hands on a crate.
    static constexpr std::string_view kHoldingTag = "Holding";

    /// Takes it, or lets it go.
    void Interact(InteractableHandler* controller) override;
    bool IsDragged() const { return _isDragged; }
    /// Starts the kick of a held crate. Unless `kickOnlyAnimation`, she vaults over it first.
    void KickCrate(bool kickOnlyAnimation);
    /// The kick lands. The crate cannot be taken again.
    void TakeKick(Vec3 impulse);
    void Knockback(const Object& target);
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS(canInteract, _boxHandOffset, _blockLayerMask, _canInteractMask, _rigidbody, _leftPushTransform,
                   _rightPushTransform, _knockbackForce, _stopDistance, _speedReduction, _pullSlowPercentage)

    bool canInteract = true;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    /// Adds one if there is none.
    Body& GetBody();
    bool IsBlocked(Direction way, float distance, LayerMask layers);
    void StartDrag(Direction playerSide);
    void EndDrag();
    void StopFollowing();
    bool HasLostGrip();
    bool HasGroundWithin(float depth);
    void FollowHands();
    void PlayScraping() const;
    void UpdateSpeed();
    void UpdateDirection();
    Routine FreezeAtRest();
    Routine Slide();

    /// From the middle of her hands, when she is on its left.
    Vec3 _boxHandOffset{0};
    /// What stops it being dragged, and what must leave her room beside it.
    LayerMask _blockLayerMask, _canInteractMask;
    Ref<Body> _rigidbody;
    Ref<Object> _leftPushTransform, _rightPushTransform;
    float _knockbackForce = 500;
    float _stopDistance = 1;
    float _speedReduction = 0.5f;
    float _pullSlowPercentage = 0.75f;

    Ref<v2_5DController_Velmora> _v2_5DController;
    Direction _playerSide = Direction::Left;
    Direction _desiredDirection = Direction::Right;
    float _initalRunSpeed = 0;
    /// How far above her feet it was when she took it.
    float _gripHeight = 0;
    bool _isDragged = false;
    bool _interpolatePosition = false;
    bool _isKnockedback = false;
    /// Until it starts to follow, or until it is frozen.
    Task _settling;
    Task _directionChange;
};

}  // namespace Velmora
