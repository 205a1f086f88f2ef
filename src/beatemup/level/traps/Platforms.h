#pragma once

#include "engine/physics/Collider.h"

namespace Velmora {

/// Sinks while the player stands on it, and drops for good once its delay is used up.
class FallingPlatform final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    VELMORA_FIELDS(_rigidbody, _solidCollider, _fallingDelay, _fallingSpeed)

private:
    void OnUpdate() override;

    Ref<Body> _rigidbody;
    Ref<Collider> _solidCollider;
    /// The seconds that it has left. Stepping off gives none back.
    float _fallingDelay = 5;
    float _fallingSpeed = 5;
    bool _startedFalling = false;
};

/// Goes round its points, starting for the second, and carries the player while she is in its volume.
class MovingPlatform final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    VELMORA_FIELDS(targetPositions, currentTarget, platformSpeed)

private:
    void OnUpdate() override;

    std::vector<Ref<Object>> targetPositions;
    int currentTarget = 1;
    float platformSpeed = 1;
};

/// Pulls a body down once more, as a force.
class ObjectGravity final : public Component {
public:
    VELMORA_FIELDS(_rigidbody)

private:
    void OnEnable() override;
    void OnStep() override;

    /// If it is not set, its own.
    Ref<Body> _rigidbody;
};

}  // namespace Velmora
