/*
 * Drives a character in x and y from input, jumps, gravity and root motion. `UpdateMotor` settles
 * the velocity first, then jump and capsule height, and only then moves, because `Mover` copies
 * the capsule as it stands. `CapsuleMover` resolves collisions and reports the ground, which
 * decides the next slice's and frame's behaviour. The animator gets the results last, and hands
 * root motion back through `ApplyRootMotion`.
 */
#include "engine/character/CharacterMotor.h"

#include "engine/animation/Animator.h"
#include "engine/character/CapsuleMover.h"
#include "engine/character/Health.h"
#include "engine/physics/Body.h"
#include "engine/platform/Time.h"

namespace Velmora::Engine {

void CharacterMotor::OnCreate() {
    _body = Owner().Get<Body>();
    _capsule = Owner().Get<Collider>();
    _health = Owner().Get<Health>();
    _animator = Owner().Get<Animator>();
    // The shape at creation is the standing shape, to which `ShapeCapsule` returns after a crouch.
    _capsuleHeight = _capsule->height;
    _capsuleCenter = _capsule->centre;
    _animator->onRootMotion.Add(this, &CharacterMotor::ApplyRootMotion);
}

bool CharacterMotor::IsInCustomAction() const {
    // During a transition the state being entered counts, so an action begins with its fade in and
    // is over once the fade out starts.
    return (_animator->IsInTransition() ? _animator->NextState() : _animator->CurrentState()).HasTag(kCustomActionTag);
}

bool CharacterMotor::IsDead() const {
    return _health->IsDead();
}

void CharacterMotor::TakeDamage(const Damage& damage) {
    _health->TakeDamage(damage);
}

void CharacterMotor::CancelJump() {
    // This drops the jump flag and any waiting wish, but leaves the upward velocity alone.
    _isJumping = false;
    _jumpWishSeconds = 0;
}

void CharacterMotor::Crouch() {
    // Getting up fails, and the crouch goes on, while there is no room for the full height.
    _isCrouching = _isCrouching ? !Mover().HasRoomFor(_capsuleHeight) : _isGrounded && IsFree();
}

void CharacterMotor::RotateToDirection(float direction) {
    if (!_lockRotation && IsFree()) _wantedYaw = direction > 0 ? 90 : 270;
}

void CharacterMotor::AddImpulse(Vec3 impulse) {
    _body->velocity += impulse / _body->mass;
}

void CharacterMotor::SetGravityAndCollision(bool isOn) {
    _hasGravityAndCollision = isOn;
    // While off, `UpdateMotor` skips velocity and movement, and root motion is applied without
    // sweeps.
    _capsule->isTrigger = !isOn;
}

void CharacterMotor::UpdateMotor() {
    // A frame without time would give `Move` zero slices to divide by.
    if (Time::Delta() == 0) return;
    if (_hasGravityAndCollision) {
        FreeMovement();
        TryJump();
        ShapeCapsule();
        Move();
    }
    Turn();
    Animate();
}

void CharacterMotor::FreeMovement() {
    float& speed = _body->velocity.x;
    if (!IsFree()) {
        speed = MoveTowards(speed, 0, _gait.skid * Time::Delta());
    } else if (_isStrafing) {
        StrafeVelocity(std::abs(_input));
    } else {
        const float acceleration = _isGrounded ? _gait.acceleration : _gait.airAcceleration;
        speed = MoveTowards(speed, _input * CurrentSpeed(), acceleration * Time::Delta());
    }
}

void CharacterMotor::StrafeVelocity(float strength) {
    _body->velocity.x = std::copysign(CurrentSpeed() * strength, _input);
}

void CharacterMotor::TryJump() {
    // Standing refills the grace time. With 0.1 s and frames of 0.04 s, a jump still works in the
    // first two frames off the ground (0.06 and 0.02 left), but not in the third.
    _coyoteSecondsLeft = _isGrounded ? _gait.coyoteSeconds : _coyoteSecondsLeft - Time::Delta();
    // Read before the countdown, so that a wish shorter than a frame still counts once.
    const bool isWished = _jumpWishSeconds > 0;
    _jumpWishSeconds -= Time::Delta();
    if (!isWished || _coyoteSecondsLeft <= 0 || !IsFree()) return;
    if (_isCrouching) Crouch();
    // Still crouching means there is no headroom. The wish is not used up, so it is tried again
    // until it runs out.
    if (_isCrouching) return;

    // The speed that just reaches the jump height: gravity 20 and height 2.5 give the root of 100,
    // 10 m/s.
    _body->velocity.y = std::sqrt(2 * _gait.gravity * _gait.jumpHeight);
    _jumpWishSeconds = _coyoteSecondsLeft = 0;
    _isJumping = true;
    // Left grounded, it would walk in `Move`, which holds it to the floor and zeroes the upward
    // speed.
    _isGrounded = false;
}

CapsuleMover CharacterMotor::Mover() const {
    CapsuleMover mover;
    mover.feet = Owner().Position();
    mover.radius = _capsule->radius;
    mover.height = _capsule->height;
    mover.stepHeight = _gait.stepHeight;
    mover.slopeLimit = _gait.slopeLimit;
    mover.filter = {.layers = LayersTouching(Owner().Layer()), .triggers = false, .ignore = &Owner()};
    return mover;
}

/// A platform that is also the parent has carried the character already, so only the difference counts.
Vec3 CharacterMotor::GroundOffset() const {
    return _footing.ground->Position() - (_footing.parent ? _footing.parent->Position() : Vec3(0));
}

void CharacterMotor::Move() {
    constexpr float kLongestSlice = 0.02f;
    CapsuleMover mover = Mover();
    // Under a different parent the stored offset was measured from something else, so that frame
    // carries nothing.
    if (_isGrounded && _footing.ground && _footing.parent == Owner().Parent()) {
        // A platform that moved 0.1 gives 0.1 here; if it is also the parent, both offsets are 0.
        const Vec3 carried = GroundOffset() - _footing.offset;
        mover.feet.y += carried.y;
        mover.Drift(carried.x);
    }
    mover.Unstick();

    // A frame of 0.05 s becomes three slices of about 0.017 s, so landing or leaving an edge takes
    // effect within the frame.
    const float slices = std::ceil(Time::Delta() / kLongestSlice), seconds = Time::Delta() / slices;
    Vec3& velocity = _body->velocity;
    for (int slice = 0; slice < Truncate(slices); ++slice) {
        if (!_isGrounded)
            MoveThroughAir(mover, seconds);
        else if (!mover.Walk(velocity.x * seconds))
            velocity.x = 0;
        _isGrounded = mover.ground != nullptr;
        if (_isGrounded) velocity.y = 0;
    }
    _isJumping = _isJumping && velocity.y > 0;
    Owner().SetPosition(mover.feet);

    _footing = {mover.ground ? &mover.ground->Owner() : nullptr, Owner().Parent()};
    // Taken after the move, so that next frame's difference is just what the ground did in
    // between.
    if (_footing.ground) _footing.offset = GroundOffset();
}

void CharacterMotor::MoveThroughAir(CapsuleMover& mover, float seconds) {
    Vec3& velocity = _body->velocity;
    const float heading = _input != 0 ? _input : velocity.x;
    // Held against a wall it keeps its speed, and so goes on at once when it clears the top.
    if (!mover.Drift(velocity.x * seconds) && _input == 0) velocity.x = 0;

    const float before = velocity.y;
    velocity.y = std::max(before - (before > 0 ? _gait.gravity : _gait.fallGravity) * seconds, -_gait.maxFallSpeed);
    // Kept apart from the velocity, which is zeroed on landing, so the animator still sees the
    // speed of the fall.
    _airSpeed = velocity.y;
    // The mean of the old and new speeds: from 1 to 0.8 m/s over 0.02 s it climbs 0.018 m.
    const float climb = (before + velocity.y) / 2 * seconds;
    if (climb <= 0)
        mover.Fall(-climb, heading);
    else if (!mover.Rise(climb))
        velocity.y = 0;
}

void CharacterMotor::ApplyRootMotion(Vec3 movement, Quat turn) {
    if (turn != kNoRotation) Owner().SetRotation(turn * Owner().Rotation());
    if (movement == Vec3(0)) return;
    CapsuleMover mover = Mover();
    // Movement along z is dropped in either case, which keeps the character in its plane.
    if (!_hasGravityAndCollision)
        mover.feet += Vec3(movement.x, movement.y, 0);
    else
        _isGrounded ? mover.Walk(movement.x) : mover.Drift(movement.x);
    Owner().SetPosition(mover.feet);
}

// Between the two yaws lies 180, so the character turns with its face to the camera.
void CharacterMotor::Turn() {
    if (_lockRotation) StopTurning();
    if (!_wantedYaw) return;
    const float yaw = MoveTowards(ToEuler(Owner().Rotation()).y, *_wantedYaw, _gait.turnSpeed * Time::Delta());
    Owner().SetRotation(FromEuler({0, yaw, 0}));
    if (yaw == *_wantedYaw) StopTurning();
}

void CharacterMotor::ShapeCapsule() {
    // Made low by a fall or a crate, it may have got under something.
    if (!_isCrouching && _capsuleHeight > _capsule->height) _isCrouching = !Mover().HasRoomFor(_capsuleHeight);
    const bool isLowered = _isCrouching && _gait.crouchHeight < _capsuleHeight;
    _capsule->height = isLowered ? _gait.crouchHeight : _capsuleHeight;
    // The centre drops with the height, so the feet stay put: a height of 1 is centred at 0.5.
    _capsule->centre = isLowered ? kUp * (_gait.crouchHeight / 2) : _capsuleCenter;
}

void CharacterMotor::Animate() const {
    constexpr float kSmoothing = 0.04f;
    const float speed = _body->velocity.x;
    _animator->DampFloat("InputMagnitude", std::abs(speed), kSmoothing, Time::Delta());
    // Positive when moving the way it faces: -3 facing left gives 3, and facing right gives -3, a
    // step backwards.
    _animator->DampFloat("InputVertical", speed * Owner().Forward().x, kSmoothing, Time::Delta());
    _animator->SetFloat("Facing", Owner().Forward().x);
    _animator->SetFloat("VerticalVelocity", _airSpeed);
    _animator->SetBool("IsGrounded", _isGrounded);
    _animator->SetBool("IsJumping", _isJumping);
    _animator->SetBool("IsCrouched", _isCrouching);
    _animator->SetBool("isDead", IsDead());
}

}  // namespace Velmora::Engine
