/*
 * Moves platforms and adds a steady force to a body. The falling platform goes through two stages:
 * it is lowered by position while its body is kinematic, then handed to physics for good. The
 * moving platform carries the player by becoming the parent of her object.
 */
#include "beatemup/level/traps/Platforms.h"

#include "beatemup/level/player/PlayerCollider.h"
#include "engine/physics/Body.h"
#include "engine/platform/Time.h"

namespace Velmora {

void FallingPlatform::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) _startedFalling = true;
}

void FallingPlatform::OnTriggerExit(Collider& other) {
    // Once the delay has run out, leaving no longer matters.
    if (IsPlayer(other) && _fallingDelay > 0) _startedFalling = false;
}

void FallingPlatform::OnUpdate() {
    // A body that is no longer kinematic has already been dropped. With the defaults it sinks 5
    // units a second for 5 seconds, so about 25 units, before that.
    if (!_startedFalling || !_rigidbody->isKinematic) return;
    Owner().SetPosition(Owner().Position() - kUp * (_fallingSpeed * Time::Delta()));
    _fallingDelay -= Time::Delta();
    if (_fallingDelay > 0) return;
    _solidCollider->SetEnabled(false);
    _rigidbody->isKinematic = false;
}

void MovingPlatform::OnUpdate() {
    constexpr float kTurningDistance = 0.5f;
    const Vec3 target = targetPositions.at(currentTarget)->Position();
    Owner().SetPosition(MoveTowards(Owner().Position(), target, platformSpeed * Time::Delta()));
    // Turns up to 0.5 short of a point, and the remainder wraps the index: with three points it
    // goes 1, 2, 0.
    if (glm::distance(Owner().Position(), target) <= kTurningDistance)
        currentTarget = (currentTarget + 1) % static_cast<int>(targetPositions.size());
}

void MovingPlatform::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(Tags::Player)) other.Owner().SetParent(&Owner());
}

/// She may have stepped onto the next platform before leaving this one's volume.
void MovingPlatform::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag(Tags::Player) && other.Owner().Parent() == &Owner()) other.Owner().SetParent(nullptr);
}

void ObjectGravity::OnEnable() {
    if (!_rigidbody) _rigidbody = Owner().Get<Body>();
}

void ObjectGravity::OnStep() {
    _rigidbody->AddForce(Body::kGravity);
}

}  // namespace Velmora
