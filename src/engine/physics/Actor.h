#pragma once

#include <optional>
#include <span>

#include "engine/physics/Solid.h"

namespace Velmora::Engine {

/// Bullet's simulation: `Global<Dynamics>()`.
struct Dynamics {
    Dynamics() { world.setForceUpdateAllAabbs(false); }

    /// Room made at the start for the pairs of colliders that touch. Past it, Bullet takes more from the heap as it
    /// needs, so the default room for 4,096 of each would only hold some 6 MB for the game's length.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }

    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// Some colliders that move as one, for as long as they are in the simulation.
class Actor {
public:
    enum class Motion { Still, Kinematic, Dynamic };

    /// Brings `actor` up to date with the colliders, making it anew only if they or their shapes have changed.
    /// `frame` is where the object that carries them is.
    static void Fit(std::unique_ptr<Actor>& actor, std::span<Collider* const> colliders, const btTransform& frame,
                    Motion motion, float mass);
    ~Actor();

    /// Where the object that carries it is.
    btTransform Frame() const { return _body->getWorldTransform() * _centreOfMass.inverse(); }
    void MoveTo(const btTransform& frame);
    btRigidBody& Rigid() { return *_body; }

private:
    struct Makeup {
        std::vector<Solid::Piece> pieces;
        int layer = 0;
        Motion motion = Motion::Still;
        float mass = 0;
        bool operator==(const Makeup&) const = default;
    };

    Actor(Makeup makeup, std::span<Collider* const> colliders, const btTransform& frame);

    Makeup _makeup;
    btTransform _centreOfMass = btTransform::getIdentity();
    btCompoundShape _shape{false};
    std::optional<btRigidBody> _body;
};

}  // namespace Velmora::Engine
