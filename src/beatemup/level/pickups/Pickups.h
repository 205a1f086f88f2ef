#pragma once

#include "engine/core/Color.h"
#include "engine/physics/Collider.h"

namespace Velmora::Engine {
class EventChannel;
class ParticleSystem;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class CharacterDataModel;

/// Something that spins until the player touches it.
class Pickup : public Component, public ContactListener {
public:
    VELMORA_FIELDS(_rotationTransform, _rotationSpeed)

protected:
    /// Leaves a text that rises for a second from that far above it.
    void Announce(const Template* floatingText, float height, const std::string& text, Color color) const;

    /// Turns about its own z axis.
    Ref<Object> _rotationTransform;

private:
    void OnUpdate() override;

    float _rotationSpeed = 0;  // degrees a second
};

class Coin final : public Pickup {
public:
    void OnTriggerEnter(Collider& other) override;
    void PickedUp();

    VELMORA_FIELDS_WITH(Pickup, _floatingText, _minGold, _maxGold, _goldPickup)

private:
    const Template* _floatingText = nullptr;
    int _minGold = 0;
    /// It is always worth less than this, unless the two are equal.
    int _maxGold = 0;
    EventChannel* _goldPickup = nullptr;
};

/// Stays where it is for as long as the player is unhurt.
class HpPickup final : public Pickup {
public:
    void OnTriggerEnter(Collider& other) override;
    void PickedUp();

    VELMORA_FIELDS_WITH(Pickup, _statsRef, _soundEvent, _particleSystem, _hpToRegen)

private:
    CharacterDataModel* _statsRef = nullptr;
    EventChannel* _soundEvent = nullptr;
    Ref<ParticleSystem> _particleSystem;
    int _hpToRegen = 0;
};

/// Only for show: the game keeps no count of bullets.
class AmmoPickup final : public Pickup {
public:
    void OnTriggerEnter(Collider& other) override;
    void PickedUp();

    VELMORA_FIELDS_WITH(Pickup, _soundEvent, _floatingText)

private:
    EventChannel* _soundEvent = nullptr;
    const Template* _floatingText = nullptr;
};

}  // namespace Velmora
