#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

class Animator;
class Body;
class CapsuleMover;
class Collider;
class Health;
struct Damage;

/// How a character moves. Speeds are metres a second.
struct Gait {
    VELMORA_FIELDS(runningSpeed, crouchSpeed, acceleration, airAcceleration, skid, jumpHeight, gravity, fallGravity,
                   maxFallSpeed, coyoteSeconds, jumpBufferSeconds, stepHeight, slopeLimit, crouchHeight, turnSpeed)

    float runningSpeed = 5.2f;
    float crouchSpeed = 2;
    float acceleration = 55;
    float airAcceleration = 32;
    /// How fast it slows down while an action has taken over.
    float skid = 12;
    float jumpHeight = 1.5f;
    float gravity = 24;
    float fallGravity = 30;
    float maxFallSpeed = 20;
    /// A jump still counts this long after an edge, and this long before a landing.
    float coyoteSeconds = 0.12f;
    float jumpBufferSeconds = 0.14f;
    float stepHeight = 0.35f;
    float slopeLimit = 50;  // degrees
    float crouchHeight = 1.1f;
    float turnSpeed = 1300;  // degrees a second
};

/// Runs, jumps and crouches along the x axis, and tells the object's animator about it.
///
/// The object needs a kinematic `Body`, whose velocity this carries out, a capsule `Collider`, `Health` and an
/// `Animator`. It moves every frame rather than every physics step, so that it answers at once and never judders.
class CharacterMotor : public Component {
public:
    /// While a state with this tag plays, the character is moved by the clip and not by its input.
    static constexpr std::string_view kCustomActionTag = "CustomAction";

    bool IsGrounded() const { return _isGrounded; }
    /// From the take-off to the top of the jump.
    bool IsJumping() const { return _isJumping; }
    bool IsCrouching() const { return _isCrouching; }
    bool IsInCustomAction() const;
    bool IsDead() const;

    /// Jumps now, or on landing if that comes soon.
    void Jump() { _jumpWishSeconds = _gait.jumpBufferSeconds; }
    /// Forgets a jump that is wished for or under way. The velocity stays.
    void CancelJump();
    /// Crouches, or stands up if there is room.
    void Crouch();
    /// Starts a quick turn to face left or right, unless the rotation is locked.
    void RotateToDirection(float direction);
    void AddImpulse(Vec3 impulse);
    /// Without them the character goes wherever its clips take it.
    void SetGravityAndCollision(bool isOn);
    bool HasGravityAndCollision() const { return _hasGravityAndCollision; }
    virtual void TakeDamage(const Damage& damage);

    VELMORA_FIELDS(_gait, _isStrafing)

    Gait _gait;
    /// From -1, left, to 1.
    float _input = 0;
    bool _lockRotation = false;
    /// It does not turn to where it goes.
    bool _isStrafing = false;
    /// The capsule while it does not crouch.
    float _capsuleHeight = 0;
    Vec3 _capsuleCenter{0};

    Ref<Body> _body;
    Ref<Animator> _animator;
    Ref<Health> _health;

protected:
    void OnCreate() override;
    void OnUpdate() override { UpdateMotor(); }

    virtual void UpdateMotor();
    /// Brings the velocity toward what the input asks for.
    virtual void FreeMovement();
    virtual void StrafeVelocity(float strength);
    virtual void ApplyRootMotion(Vec3 movement, Quat turn);
    float CurrentSpeed() const { return _isCrouching ? _gait.crouchSpeed : _gait.runningSpeed; }
    void StopTurning() { _wantedYaw.reset(); }

private:
    /// Where the ground and the parent stood when it last moved.
    struct Footing {
        Ref<Object> ground, parent;
        Vec3 offset{0};
    };

    bool IsFree() const { return !IsInCustomAction() && !IsDead(); }
    CapsuleMover Mover() const;
    void TryJump();
    void Move();
    void MoveThroughAir(CapsuleMover& mover, float seconds);
    Vec3 GroundOffset() const;
    void Turn();
    void ShapeCapsule();
    void Animate() const;

    Ref<Collider> _capsule;
    Footing _footing;
    std::optional<float> _wantedYaw;
    bool _isGrounded = true;
    bool _isJumping = false;
    bool _isCrouching = false;
    bool _hasGravityAndCollision = true;
    float _jumpWishSeconds = 0;
    float _coyoteSecondsLeft = 0;
    /// The vertical speed when it was last in the air, which says how hard it landed.
    float _airSpeed = 0;
};

}  // namespace Velmora::Engine
