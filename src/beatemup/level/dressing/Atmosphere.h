#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace Velmora::Engine {
class Animator;
class PointLight;
class SoundSource;
}  // namespace Velmora::Engine

namespace Velmora {

/// Two figures who duel for ever, and harm nobody.
class BackgroundFightingCharacters final : public Component {
public:
    void SetAttackParamFalse() const;

    VELMORA_FIELDS(_character1, _character2, _attackType, _decisionRate, _attackChance)
    VELMORA_HANDLERS_WITH(Component, SetAttackParamFalse)

private:
    void OnStart() override;
    void DecideToAttack() const;
    void ExecuteRandomAttack(Animator& attacker) const;

    Ref<Animator> _character1, _character2;
    int _attackType = 0;
    float _decisionRate = 5;  // seconds
    float _attackChance = 0.5f;
};

/// Fades a light when the player enters its volume.
class LightIntensityChanger final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS(_targetLight, _targetItensty, _duration, _invokeRate)

private:
    Routine Fade();

    Ref<PointLight> _targetLight;
    float _targetItensty = 0;
    float _duration = 1;
    /// Seconds between the steps of a fade.
    float _invokeRate = 0.05f;
};

/// Sets the sorting order of the particles or sprite on its object.
class ParticleSortingLayer final : public Component {
public:
    VELMORA_FIELDS(sortinOrderTarget)

private:
    void OnStart() override;

    int sortinOrderTarget = 10;
};

/// Notes how far a sound is meant to carry. It has no behaviour.
class Sound3DAttacher final : public Component {
public:
    VELMORA_FIELDS(minimumDistance, maximumDistance, audioSource)

private:
    float minimumDistance = 1;
    float maximumDistance = 500;
    Ref<SoundSource> audioSource;
};

/// Raises its events in order as it starts.
class StartEventRaiser final : public Component {
public:
    VELMORA_FIELDS(_voidEvents)

private:
    void OnStart() override;

    std::vector<Event<>> _voidEvents;
};

}  // namespace Velmora
