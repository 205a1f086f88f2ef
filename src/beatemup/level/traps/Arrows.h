#pragma once

#include "beatemup/level/traps/DamageVolumes.h"

namespace Velmora::Engine {
class Template;
}

namespace Velmora {

/// An arrow. It hurts at most once, and fires any collect trigger that it strikes.
class TrapProjectile final : public DamagingCollider {
public:
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS_WITH(DamagingCollider, _destroyOnCollision, damageEffect)

    /// The trap that fired it, which it passes through.
    Ref<Object> bornParent;

private:
    static constexpr float kArrowDestroyDelay = 1;

    void StrikePlayer(const Collider& player);
    /// Whether it is stopped.
    bool StrikeObject(const Collider& other) const;
    void StickIn(Object& struck);

    bool _destroyOnCollision = false;
    Ref<ParticleSystem> damageEffect;
    bool _inactive = false;
};

/// A launcher, which shoots toward the side of whatever tripped its plate.
class TrapFiring final : public Component {
public:
    void FireProjectile(Ref<Object> player, float projectileSpeed);

    VELMORA_FIELDS(_projectileTemplate, _overrideSpeed, _delayTime)

private:
    Routine Fire(Ref<Object> target);

    const Template* _projectileTemplate = nullptr;
    /// With 0, the plate's. Either is a force that acts for one physics step.
    float _overrideSpeed = 0;
    float _delayTime = 0;
    float _globalSpeed = 0;
};

}  // namespace Velmora
