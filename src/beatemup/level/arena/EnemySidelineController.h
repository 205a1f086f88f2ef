#pragma once

#include "engine/core/Event.h"
#include "engine/core/Globals.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
class Body;
}  // namespace Velmora::Engine

namespace Velmora {

class BattleModule;
class EnemyModule;

/// An enemy who waits his turn: he moves up the line, cheers and jeers, and at last walks into the fight.
class EnemySidelineController final : public Component {
public:
    /// The arena's fight has begun.
    void Enable();
    /// It is his turn.
    void MoveInFightingArea();
    void CheerEnemy();
    void JeerPlayer();

    VELMORA_FIELDS(_activeEnemyModule, _battleModule, _distanceFromSpawnpointBorderMinimum,
                   _distanceFromFrontEnemyMinimum, _animatorHorizontalVelocityDamping, _numberOfCheerAnimations,
                   _numberOfJeerAnimations, _percentChanceGesture, _delayGesture, _animationInterruptableTags)

    Ref<Object> _enemyInFront;
    Event<> _onEnemyPassedBorder;
    int _cheerAnimationPicked = 0;
    int _jeerAnimationPicked = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnStep() override;

    void UpdateCheer() const;
    void UpdateJeer() const;
    Routine Gesture(std::string_view flag, std::string_view choice, const int* picked);
    void Walk(float velocity);
    void EndFunctionalityAndDisableScript();
    bool IsInInterruptableAnimation() const;
    bool CanMoveForward() const;
    bool IsFurtherFromFrontEnemy() const;
    float DistanceFromBorder() const;

    /// The blackboard of whoever is fighting.
    EnemyModule* _activeEnemyModule = nullptr;
    BattleModule* _battleModule = nullptr;
    float _distanceFromSpawnpointBorderMinimum = 1;
    /// Each enemy keeps up to half as much again.
    float _distanceFromFrontEnemyMinimum = 1;
    float _animatorHorizontalVelocityDamping = 0.06f;  // seconds
    int _numberOfCheerAnimations = 2;
    int _numberOfJeerAnimations = 3;
    int _percentChanceGesture = 50;
    /// The longest that he takes to react, in seconds.
    float _delayGesture = 0.5f;
    /// He stands still in a state with one of these tags.
    std::vector<std::string> _animationInterruptableTags;

    Ref<Animator> _animator;
    Ref<Body> _body;
    float _borderPosition = 0;
    float _animatorHorizontalVelocityParameter = 0;
    bool _enabled = false;
    bool _moveInFightingArea = false;
};

/// Knows who is waiting, so that no two of them make the same gesture.
class EnemySidelineManager {
public:
    static void AddEnemy(EnemySidelineController* enemy);
    static void RemoveEnemy(EnemySidelineController* enemy) { std::erase(*_enemies, enemy); }
    /// Deals out the gestures in a random order. Those left without one keep their last.
    static void UpdateEnemiesGesture(int totalAnimations);

private:
    static inline const PerGame<std::vector<EnemySidelineController*>> _enemies;
};

}  // namespace Velmora
