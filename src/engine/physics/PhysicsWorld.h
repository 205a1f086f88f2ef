#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Velmora::Engine {

/// Steps the simulation and reports contacts. Only the physics module drives it.
class PhysicsWorld {
public:
    void Step();
    /// Puts the bodies where they should be seen in this frame.
    static void ShowBodies();

private:
    struct Contact {
        Ref<Collider> a, b;
        bool isTrigger;
        Vec3 point, normal;

        bool IsOfPair(const Contact& other) const;
    };
    enum class Moment { Enter, Stay, Exit };

    void GatherColliders();
    std::vector<Contact> FindContacts() const;
    static void Report(const Contact& contact, Moment moment);

    std::vector<Collider*> _withBody, _withoutBody;
    std::vector<Contact> _contacts;
};

}  // namespace Velmora::Engine
