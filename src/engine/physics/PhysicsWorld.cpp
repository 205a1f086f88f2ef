/*
 * Runs one physics step: sorts the live colliders by whether a live body carries them, lets the
 * bodies feed the simulation, steps it and reads it back. It then measures contacts itself and
 * compares them with those of the step before, which gives the enter, stay and exit calls.
 * Listeners are told last, when the new contacts are already stored.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Actor.h"
#include "engine/physics/Body.h"
#include "engine/platform/Time.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

void TellListeners(Collider& collider, const std::function<void(ContactListener&)>& tell) {
    const auto tellOn = [&](const Object& object) {
        // A listener may change the components while it is told, so this goes by index and reads
        // the size anew each turn.
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (auto* listener = component.IsLive() ? dynamic_cast<ContactListener*>(&component) : nullptr)
                component.Guard([&] { tell(*listener); });
        }
    };
    tellOn(collider.Owner());
    // Without the comparison of owners, listeners beside the body would be told twice of a
    // collider on the same object.
    if (const Body* body = collider.AttachedBody(); body && &body->Owner() != &collider.Owner()) tellOn(body->Owner());
}

}  // namespace

bool PhysicsWorld::Contact::IsOfPair(const Contact& other) const {
    // The order of the two does not matter: A with B is the same pair as B with A. A collider that
    // becomes a trigger while touching makes a new pair, so the solid contact exits and a trigger
    // contact enters.
    return isTrigger == other.isTrigger &&
           std::minmax({a.Get(), b.Get()}) == std::minmax({other.a.Get(), other.b.Get()});
}

void PhysicsWorld::Step() {
    bool hasBodies = false;
    LiveSet<Body>::ForEach([&](Body& body) {
        hasBodies = true;
        body._solidColliders.clear();
    });
    // Contacts left from the last step still need their exits, so one more round runs after the
    // last body has gone.
    if (!hasBodies && _contacts.empty()) return;

    // Must come before `BeforeStep`, which builds each actor from the `_solidColliders` filled
    // here.
    GatherColliders();
    LiveSet<Body>::ForEach([](Body& body) { body.BeforeStep(); });
    // With 0 substeps Bullet advances by exactly the time given, instead of dividing it into steps
    // of its own.
    Global<Dynamics>().world.stepSimulation(Time::kStep, 0);
    LiveSet<Body>::ForEach([](Body& body) { body.AfterStep(); });

    const std::vector<Contact> before = std::exchange(_contacts, FindContacts());
    const auto isAmong = [](const Contact& contact, const std::vector<Contact>& contacts) {
        return std::ranges::any_of(contacts, [&](const Contact& other) { return contact.IsOfPair(other); });
    };
    for (const Contact& contact : before)
        if (!isAmong(contact, _contacts)) Report(contact, Moment::Exit);
    for (const Contact& contact : _contacts) {
        if (!isAmong(contact, before)) Report(contact, Moment::Enter);
        Report(contact, Moment::Stay);
    }
}

void PhysicsWorld::ShowBodies() {
    LiveSet<Body>::ForEach([](Body& body) { body.Show(body.interpolate ? Time::StepFraction() : 1); });
}

void PhysicsWorld::GatherColliders() {
    _withBody.clear();
    _withoutBody.clear();
    LiveSet<Collider>::ForEach([this](Collider& collider) {
        Body* const body = collider.AttachedBody();
        // A collider whose body is switched off stands still like one that has none.
        const bool isCarried = body && body->IsLive();
        (isCarried ? _withBody : _withoutBody).push_back(&collider);
        if (isCarried || collider.isTrigger) {
            collider._actor.reset();
            if (!collider.isTrigger) body->_solidColliders.push_back(&collider);
            return;
        }
        const btTransform& place = collider.CurrentSolid().place;
        Actor::Fit(collider._actor, std::array{&collider}, place, Actor::Motion::Still, 0);
        // `Fit` keeps an actor whose pieces are unchanged, so a collider that was only moved is
        // put in place here.
        collider._actor->MoveTo(place);
    });
}

// Bullet's own contacts leave out pairs that it does not move, such as a kinematic character against a trap.
std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
    // The test below reads `_solid` directly, so it must be fresh. Those with a body are refreshed
    // on their turn as `a`, before any later one is tested against them.
    for (Collider* collider : _withoutBody) collider->CurrentSolid();
    std::vector<Contact> contacts;
    for (size_t i = 0; i < _withBody.size(); ++i) {
        Collider& a = *_withBody[i];
        const Solid& solid = a.CurrentSolid();
        const LayerMask touching = LayersTouching(a.Owner().Layer());
        const auto test = [&](Collider* b) {
            const bool isTrigger = a.isTrigger || b->isTrigger;
            const float reach = isTrigger ? 0 : ContactListener::kContactDistance;
            if (!touching.Has(b->Owner().Layer()) || !AreWithin(solid.bounds, b->_solid->bounds, reach)) return;
            if (a.AttachedBody() == b->AttachedBody()) return;
            if (const Gap gap = Measure(solid, *b->_solid); gap.distance <= reach)
                contacts.push_back({&a, b, isTrigger, gap.point, gap.normal});
        };
        std::ranges::for_each(_withoutBody, test);
        // Only those before `i`, so each pair is tested once: with three colliders, 1 with 0, then
        // 2 with 0 and 2 with 1.
        std::ranges::for_each(std::span(_withBody).first(i), test);
    }
    return contacts;
}

void PhysicsWorld::Report(const Contact& contact, Moment moment) {
    const auto tell = [&](Collider* own, Collider* other, Vec3 normal) {
        const Collision collision{*other, contact.point, normal};
        TellListeners(*own, [&](ContactListener& to) {
            switch (moment) {
                case Moment::Enter:
                    return contact.isTrigger ? to.OnTriggerEnter(*other) : to.OnCollisionEnter(collision);
                case Moment::Stay: return contact.isTrigger ? to.OnTriggerStay(*other) : to.OnCollisionStay(collision);
                case Moment::Exit: return contact.isTrigger ? to.OnTriggerExit(*other) : to.OnCollisionExit(*other);
            }
        });
    };
    if (!contact.a || !contact.b) return;
    // An earlier callback of this step may have switched one of them off.
    if (moment != Moment::Exit && !(contact.a->IsLive() && contact.b->IsLive())) return;
    tell(contact.a, contact.b, contact.normal);
    // The measured normal points from `b` towards `a`, so it is turned round for the listeners of
    // `b`.
    tell(contact.b, contact.a, -contact.normal);
}

}  // namespace Velmora::Engine
