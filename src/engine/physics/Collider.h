#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

class Body;
class Solid;
class Actor;

enum class ColliderShape { Box, Sphere, Capsule, Prism };

/// A shape that blocks, or as a trigger only notices. It belongs to the nearest `Body` on or above its object; without
/// one it stands wherever its object is put. Its measures are in its object's space and may be changed at any time.
class Collider final : public Component {
public:
    Collider();
    ~Collider() override;

    Body* AttachedBody();
    Bounds WorldBounds();
    /// Its shape where its object is now. For the physics module.
    const Solid& CurrentSolid();

    VELMORA_FIELDS(shape, centre, size, radius, height, outline, isTrigger, friction, bounciness)
    void OnRead(const Json& json) const;

    ColliderShape shape = ColliderShape::Box;
    Vec3 centre{0};
    /// A box's; of a prism only the depth, z.
    Vec3 size{1};
    float radius = 0.5f;
    /// An upright capsule's, ends included.
    float height = 2;
    /// A prism's face in x and y. It may be concave but must not cross itself. Fixed once the collider is in use.
    std::vector<Vec2> outline;
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Solid> _solid;
    /// Its place in the simulation, while it blocks and has no body.
    std::unique_ptr<Actor> _actor;
    Ref<Body> _body;
    std::uint64_t _bodyFoundAt = 0;
};

struct Collision {
    Collider& other;
    Vec3 point;
    /// Points away from the other collider.
    Vec3 normal;
};

/// A component that also derives from this hears of the contacts of its object's colliders and, if it sits beside a
/// `Body`, of all that body's. Two colliders are in contact only if at least one has a body and their layers are not
/// apart. Solid ones count as touching within `kContactDistance`. A collider that is switched off leaves its contacts.
class ContactListener {
public:
    static constexpr float kContactDistance = 0.03f;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Once per physics step, from the step of entering on.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Velmora::Engine
