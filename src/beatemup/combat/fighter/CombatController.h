#pragma once

#include <array>
#include <optional>
#include <vector>

#include "beatemup/combat/fighter/FlipCharacter.h"
#include "beatemup/combat/rules/BattleModule.h"
#include "beatemup/combat/rules/CharacterModule.h"
#include "engine/animation/Animator.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"
#include "foundation/base/AnimationNames.h"

namespace Velmora::Engine {
class Body;
class ParticleSystem;
}  // namespace Velmora::Engine

namespace Velmora {

class AttackAction;
class ParryAction;

namespace FighterParameters = BeatemupAnimatorParameters;

/// A fighter. While it is enabled it serves its blackboard: it answers the events there with actions and reactions.
class CombatController : public Component, public FightSide {
public:
    /// The upper-body layer carries the guard.
    void SetAnimatorUpperbodyLayer(bool setOn) const;
    /// Tells the state machine which attack is being made, parried or suffered.
    void ShowAttack(AttackType type, AttackPosition position) const;

    VELMORA_FIELDS(_dependencies, _attackAction, _parryAction, _selfModule, _targetModule, _battleModule,
                   _hitTargetParticles, _normalAttackColor, _comboAttackColor, _animatorVelocityHorizontalDamping)

    BattleModule* _battleModule = nullptr;
    Ref<Body> _body;
    Ref<Animator> _animator;
    FlipCharacter _flipCharacter;
    /// The walk that the state machine should show: 1 forward, -1 back, half of that when crippled.
    float _animatorVelocity = 0;

protected:
    /// By `AttackPosition`.
    using ParticlesByHeight = std::array<Ref<ParticleSystem>, 3>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void SubscribeEvents();
    /// Lets go of the blackboard, and has the dependencies do the same.
    void StopServing();

    /// Equipment, stats and full health.
    void InitializeData();
    void Face(Direction direction);
    void ShowWalk() const;
    void PlayHitParticles(const ParticlesByHeight& particles, AttackPosition position) const;

    /// Adds a callback that `StopServing` takes away again.
    template <class... Args>
    void Listen(Event<Args...>& event, auto callback) {
        event.Add(&*_subscriptions, callback);
    }

    AttackAction* _attackAction = nullptr;
    ParticlesByHeight _hitTargetParticles;

private:
    void SetDependenciesEnabled(bool isEnabled) const;
    void PlayParryEffects() const;

    /// Names of other components of this object, which are enabled only while it fights.
    std::vector<std::string> _dependencies;
    ParryAction* _parryAction = nullptr;
    Gradient _normalAttackColor;
    Gradient _comboAttackColor;
    float _animatorVelocityHorizontalDamping = 0.06f;  // seconds
    std::optional<Tracked> _subscriptions;
};

}  // namespace Velmora
