#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace Velmora::Engine {
class ParticleSystem;
}

namespace Velmora {

class TrapFiring;

enum class TrapTriggerType { SingleTime, Repeat };
enum class TrapDamagingType { Damaging, Lethal };

/// A pressure plate, which the player or a crate can trip.
class TrapTrigger final : public Component, public ContactListener {
public:
    using TriggerEvent = Event<>;

    void OnTriggerStay(Collider& other) override;
    bool WasTriggered() const { return _wasTriggered; }

    VELMORA_FIELDS(_leverObject, _traps, _type, _resetCooldown, _projectileSpeed, _particleSystem, OnTrigger)

    TrapTriggerType _type = TrapTriggerType::SingleTime;
    float _resetCooldown = 0;  // seconds
    TriggerEvent OnTrigger;

private:
    void OnStart() override;
    void OnUpdate() override;
    void TripLever(bool isTripped);

    /// Sinks by nearly its own y scale.
    Ref<Object> _leverObject;
    std::vector<Ref<TrapFiring>> _traps;
    float _projectileSpeed = 0;
    Ref<ParticleSystem> _particleSystem;

    float _leverOriginalY = 0;
    float _leverActivatedY = 0;
    float _resetTimer = 0;
    bool _wasTriggered = false;
};

/// Warns whoever comes near a plate that is still armed.
class TrapTriggerSound final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS(_trapTrigger)

private:
    Ref<TrapTrigger> _trapTrigger;
};

}  // namespace Velmora
