#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

class Actor;
class Collider;

/// Some of the world's axes. In content a text such as "xz".
struct Axes {
    bool x = false, y = false, z = false;

    /// 0 along these axes and 1 along the others.
    Vec3 Others() const { return {!x, !y, !z}; }
    void Read(const Json& json, const ReadContext& context);
};

/// Makes its object, with the colliders on and below it, something that moves: by forces, or if it is kinematic only
/// by code and clips. Moving the object of a body that is not kinematic puts the body there.
class Body final : public Component {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    Body();
    ~Body() override;

    /// Pushes throughout the next physics step.
    void AddForce(Vec3 force) { _force += force; }
    void AddImpulse(Vec3 impulse);

    VELMORA_FIELDS(mass, isKinematic, useGravity, drag, angularDrag, frozenPosition, frozenRotation, interpolate,
                   velocity, angularVelocity)

    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    /// The share of its speed lost per second.
    float drag = 0;
    float angularDrag = 0.05f;
    Axes frozenPosition;
    Axes frozenRotation;
    /// Shows it between its last two steps, which is smooth but up to a step late.
    bool interpolate = true;
    Vec3 velocity{0};
    /// Radians per second.
    Vec3 angularVelocity{0};

private:
    friend class PhysicsWorld;

    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    void OnEnable() override;
    void OnDisable() override;
    void BeforeStep();
    void AfterStep();
    void Show(float fraction);
    /// Takes over whatever other code has done to the object's place since it was last shown.
    void NoticeMoves();

    std::unique_ptr<Actor> _actor;
    std::vector<Collider*> _solidColliders;
    Vec3 _force{0};
    Pose _previous, _current, _shown;
};

}  // namespace Velmora::Engine
