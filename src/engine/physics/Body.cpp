/*
 * Carries an object's pose and speed into the simulation before a step and back out after it. What
 * is drawn is a blend of the last two simulated poses, so the object's own place may lag behind
 * the body's. The pose last written to the object is remembered, and any difference from it is
 * taken as a move by other code, which the body then follows.
 */
#include "engine/physics/Body.h"

#include "engine/data/Json.h"
#include "engine/physics/Actor.h"
#include "engine/platform/Time.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

void Axes::Read(const Json& json, const ReadContext&) {
    const std::string& text = json.Text();
    if (text.find_first_not_of("xyz") != text.npos) json.Fail("expected some of the letters x, y and z");
    *this = {text.find('x') != text.npos, text.find('y') != text.npos, text.find('z') != text.npos};
}

Body::Body() = default;
Body::~Body() = default;

void Body::OnEnable() {
    LiveSet<Body>::Join(this);
    _previous = _current = _shown = {Owner().Position(), Owner().Rotation()};
}

void Body::OnDisable() {
    LiveSet<Body>::Leave(this);
    _actor.reset();
}

void Body::AddImpulse(Vec3 impulse) {
    if (!isKinematic) velocity += impulse / mass;
}

void Body::NoticeMoves() {
    const Pose now{Owner().Position(), Owner().Rotation()};
    // Position and rotation are compared apart, so turning an object leaves its blend of positions
    // alone. Setting both ends of the blend makes it jump instead of glide.
    if (now.position != _shown.position) _previous.position = _current.position = now.position;
    if (now.rotation != _shown.rotation) _previous.rotation = _current.rotation = now.rotation;
    _shown = now;
}

void Body::BeforeStep() {
    NoticeMoves();
    if (isKinematic) _current = _shown;
    _previous = _current;
    // The colliders stand where the object is shown, so their offsets come out right only against
    // that pose. `MoveTo` then puts the whole at the simulated one.
    Actor::Fit(_actor, _solidColliders, ToBullet(_shown.position, _shown.rotation),
               isKinematic ? Actor::Motion::Kinematic : Actor::Motion::Dynamic, mass);
    _actor->MoveTo(ToBullet(_current.position, _current.rotation));
    // Emptied for a kinematic body too, or the force would pile up and burst out once it turned
    // dynamic.
    const Vec3 force = std::exchange(_force, {});
    if (isKinematic) return;

    // The clamp lets a large loss stop the body but never reverse it.
    const auto slowed = [](Vec3 speed, float loss) { return speed * Clamp01(1 - loss * Time::kStep); };
    btRigidBody& rigid = _actor->Rigid();
    rigid.setLinearFactor(ToBullet(frozenPosition.Others()));
    rigid.setAngularFactor(ToBullet(frozenRotation.Others()));
    rigid.setLinearVelocity(ToBullet(slowed(velocity, drag) * frozenPosition.Others()));
    rigid.setAngularVelocity(ToBullet(slowed(angularVelocity, angularDrag) * frozenRotation.Others()));
    rigid.applyCentralForce(ToBullet(force + (useGravity ? kGravity * mass : Vec3(0))));
}

void Body::AfterStep() {
    if (isKinematic) return;
    const btTransform frame = _actor->Frame();
    _current = {FromBullet(frame.getOrigin()), FromBullet(frame.getRotation())};
    velocity = FromBullet(_actor->Rigid().getLinearVelocity());
    angularVelocity = FromBullet(_actor->Rigid().getAngularVelocity());
    Show(1);
}

void Body::Show(float fraction) {
    NoticeMoves();
    if (isKinematic) return;
    Owner().SetPosition(Lerp(_previous.position, _current.position, fraction));
    Owner().SetRotation(Slerp(_previous.rotation, _current.rotation, fraction));
    _shown = {Owner().Position(), Owner().Rotation()};
}

}  // namespace Velmora::Engine
