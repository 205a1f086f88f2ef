#include "engine/physics/Actor.h"

#include "engine/core/Globals.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

namespace Velmora::Engine {

void Actor::Fit(std::unique_ptr<Actor>& actor, std::span<Collider* const> colliders, const btTransform& frame,
                Motion motion, float mass) {
    Makeup makeup{.layer = colliders.empty() ? 0 : colliders[0]->Owner().Layer(), .motion = motion, .mass = mass};
    for (Collider* collider : colliders)
        std::ranges::copy(collider->CurrentSolid().pieces, back_inserter(makeup.pieces));
    if (!actor || actor->_makeup != makeup) actor.reset(new Actor(std::move(makeup), colliders, frame));
    if (colliders.empty()) return;

    // Bullet multiplies the two sides' values; the root makes two equal surfaces give their own.
    actor->_body->setFriction(std::sqrt(colliders[0]->friction));
    actor->_body->setRestitution(motion == Motion::Dynamic ? colliders[0]->bounciness : 1);
    if (motion != Motion::Kinematic) return;
    // The parts of something that code or a clip moves may move against each other.
    const btTransform toOwn = frame.inverse();
    for (int index = 0; Collider * collider : colliders)
        for (size_t i = 0; i < collider->CurrentSolid().pieces.size(); ++i)
            actor->_shape.updateChildTransform(index++, toOwn * collider->CurrentSolid().place);
}

Actor::Actor(Makeup makeup, std::span<Collider* const> colliders, const btTransform& frame)
    : _makeup(std::move(makeup)) {
    const bool isDynamic = _makeup.motion == Motion::Dynamic;
    if (isDynamic && !colliders.empty()) {
        btVector3 sum(0, 0, 0);
        for (Collider* collider : colliders) sum += frame.invXform(ToBullet(collider->WorldBounds().Centre()));
        _centreOfMass.setOrigin(sum / static_cast<btScalar>(colliders.size()));
    }
    const btTransform toOwn = (frame * _centreOfMass).inverse();
    for (Collider* collider : colliders)
        for (const Solid::Piece& piece : collider->CurrentSolid().pieces)
            _shape.addChildShape(toOwn * collider->CurrentSolid().place, piece.get());

    const btScalar mass = isDynamic ? std::max(_makeup.mass, 1e-4f) : 0;
    btVector3 inertia(mass, mass, mass);
    if (!colliders.empty()) _shape.calculateLocalInertia(mass, inertia);
    _body.emplace(mass, nullptr, &_shape, inertia);
    _body->setWorldTransform(frame * _centreOfMass);
    _body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (_makeup.motion == Motion::Kinematic) _body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (_makeup.motion != Motion::Still) _body->setActivationState(DISABLE_DEACTIVATION);
    _body->setInterpolationWorldTransform(_body->getWorldTransform());

    // Only what the simulation moves needs contacts, so the others get a group that meets nothing of its own kind.
    constexpr std::uint32_t kMovedBit = 1u << 31;
    const std::uint32_t group = LayerMask::Of(_makeup.layer).bits | (isDynamic ? kMovedBit : 0);
    const std::uint32_t mask = isDynamic ? LayersTouching(_makeup.layer).bits & ~kMovedBit : kMovedBit;
    Global<Dynamics>().world.addRigidBody(&*_body, static_cast<int>(group),
                                          static_cast<int>(colliders.empty() ? 0 : mask));
}

Actor::~Actor() {
    Global<Dynamics>().world.removeRigidBody(&*_body);
}

void Actor::MoveTo(const btTransform& frame) {
    const btTransform place = frame * _centreOfMass;
    if (place == _body->getWorldTransform()) return;
    // A kinematic body keeps its last place too: from the two Bullet works out the speed with which it pushes.
    if (_makeup.motion == Motion::Kinematic)
        _body->setWorldTransform(place);
    else
        _body->setCenterOfMassTransform(place);
    Global<Dynamics>().world.updateSingleAabb(&*_body);
}

}  // namespace Velmora::Engine
