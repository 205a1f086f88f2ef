#pragma once

#include "engine/character/Health.h"
#include "engine/physics/Collider.h"

namespace Velmora::Engine {
class ParticleSystem;
}

namespace Velmora {

/// Hurts the player each time that she comes into it, or that it is switched on round her.
class DamagingCollider : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { CheckCollider(other); }
    /// Hurts its owner, if that is the player and she is neither down nor in a fight.
    void CheckCollider(const Collider& target) const;

    VELMORA_FIELDS(_damage, playerDamageEffect, playerFreezeSeconds)

private:
    Damage _damage;
    Ref<ParticleSystem> playerDamageEffect;
    float playerFreezeSeconds = 0.5f;
};

/// A damage volume that may also go on hurting whoever stays in it.
class TrapStationary final : public DamagingCollider {
public:
    void OnTriggerStay(Collider& other) override;

    VELMORA_FIELDS_WITH(DamagingCollider, _continuousDamage, _repeatingDamageRate)

private:
    void OnStart() override { _timer = _repeatingDamageRate; }

    bool _continuousDamage = false;
    float _repeatingDamageRate = 0.5f;  // seconds
    float _timer = 0;
};

/// Kills the player.
class LethalCollider final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS(playerDamageEffect)

private:
    Ref<ParticleSystem> playerDamageEffect;
};

class SpikesLethalSound final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Velmora
