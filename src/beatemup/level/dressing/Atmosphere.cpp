/*
 * Small scene effects that run by themselves: a staged duel on a repeating timer, a light that
 * fades in timed steps when the player touches its volume, and two components that do their one
 * job at the start.
 */
#include "beatemup/level/dressing/Atmosphere.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/render/PointLight.h"
#include "foundation/base/AnimationNames.h"
#include "foundation/base/Tags.h"

namespace Velmora {

namespace Parameters = BeatemupAnimatorParameters;

void BackgroundFightingCharacters::OnStart() {
    constexpr float kFirstDecision = 2;
    _character1->SetBool(Parameters::MoveInFightingArea, true);
    _character2->SetBool(Parameters::MoveInFightingArea, true);
    Every(kFirstDecision, _decisionRate, [this] { DecideToAttack(); });
}

void BackgroundFightingCharacters::DecideToAttack() const {
    // A decision makes at most one of the two attack; with a chance of 0.5, about half of the
    // decisions pass quietly.
    if (Random::Value() <= _attackChance) ExecuteRandomAttack(Random::Range(0, 2) == 0 ? *_character1 : *_character2);
}

void BackgroundFightingCharacters::ExecuteRandomAttack(Animator& attacker) const {
    constexpr int kHeights = 3;
    attacker.SetInt(Parameters::AttackType, _attackType);
    attacker.SetInt(Parameters::AttackPosition, Random::Range(0, kHeights));
    // Set last, so that the type and height are in place when the attack is called for.
    attacker.SetBool(Parameters::Attack, true);
}

void BackgroundFightingCharacters::SetAttackParamFalse() const {
    _character1->SetBool(Parameters::Attack, false);
    _character2->SetBool(Parameters::Attack, false);
}

void LightIntensityChanger::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(Tags::Player)) return;
    // Two fades at once would both move the light, so the running one is stopped and the new one
    // starts from the present intensity.
    StopRoutines();
    Start(Fade());
}

Routine LightIntensityChanger::Fade() {
    // From 0 to 1 in 1 second at a rate of 0.05, there are 20 steps of 0.05. MoveTowards stops
    // exactly on the target, which lets the loop compare for equality.
    const float step = std::abs(_targetItensty - _targetLight->intensity) / (_duration / _invokeRate);
    while (_targetLight->intensity != _targetItensty) {
        _targetLight->intensity = MoveTowards(_targetLight->intensity, _targetItensty, step);
        co_await Seconds(_invokeRate);
    }
}

void ParticleSortingLayer::OnStart() {
    Ref(Owner().Get<Visual>())->sortingOrder = sortinOrderTarget;
}

void StartEventRaiser::OnStart() {
    for (const Event<>& event : _voidEvents) event.Raise();
}

}  // namespace Velmora
