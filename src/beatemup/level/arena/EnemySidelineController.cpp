/*
 * Walks waiting enemies leftwards to a halt outside the arena's right border, has them react to
 * the current fight, and lets one in when called. Enable subscribes an enemy to the fighter's
 * events as a spectator, and MoveInFightingArea swaps those handlers for ones that deal gestures
 * to the others. The physics step sets the velocity and the animator's target value, which the
 * frame update then smooths. The manager's list holds the spectators and is shared by them all.
 */
#include "beatemup/level/arena/EnemySidelineController.h"

#include <numeric>

#include "beatemup/combat/rules/BattleModule.h"
#include "beatemup/combat/rules/EnemyModule.h"
#include "beatemup/combat/visuals/EquipItemsVisual.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/physics/Body.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "foundation/base/AnimationNames.h"

namespace Velmora {
namespace {

namespace Parameters = BeatemupAnimatorParameters;

// Serves both as the stopping distance in CanMoveForward and as the arrival test in OnStep, so an
// enemy who stops at the border also counts as having arrived.
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void EnemySidelineController::OnCreate() {
    _animator = Owner().GetInChildren<Animator>();
    _body = Owner().Get<Body>();
    _distanceFromFrontEnemyMinimum =
        Random::Range(_distanceFromFrontEnemyMinimum, _distanceFromFrontEnemyMinimum * 1.5f);
    Ref(Owner().GetInChildren<EquipItemsVisual>())->_sword.EquipWeapon(false);
}

void EnemySidelineController::OnDestroy() {
    // The manager keeps raw pointers, so an enemy must leave its list before he is gone.
    EnemySidelineManager::RemoveEnemy(this);
}

void EnemySidelineController::Enable() {
    // The spawnpoint calls this on the whole line each time it sends someone in. Repeated calls
    // return here, or the handlers would be added again.
    if (std::exchange(_enabled, true)) return;
    _borderPosition = _battleModule->_borders.at(Direction::Right);
    _activeEnemyModule->_onAttackHitTarget.Add(this, &EnemySidelineController::CheerEnemy);
    _activeEnemyModule->_onTakeDamageEnter.Add(this, &EnemySidelineController::JeerPlayer);
    EnemySidelineManager::AddEnemy(this);
}

void EnemySidelineController::MoveInFightingArea() {
    _moveInFightingArea = true;
    // Stops a gesture still waiting out its delay, which would otherwise set its flag after the
    // flags are cleared below.
    StopRoutines();
    // Has to be read before the flags are cleared. An enemy called up in the middle of a gesture
    // starts with a taunt.
    if (_animator->GetBool(Parameters::CheerEnemy) || _animator->GetBool(Parameters::JeerPlayer))
        _activeEnemyModule->_combatAction = CombatActions::Taunt;
    _animator->SetBool(Parameters::CheerEnemy, false);
    _animator->SetBool(Parameters::JeerPlayer, false);
    _animator->SetBool(Parameters::MoveInFightingArea, true);

    // The module belongs to whoever is fighting, and that is now this enemy. His hits and wounds
    // should no longer make him gesture, but deal new gestures to those still waiting.
    _activeEnemyModule->_onAttackHitTarget.Remove(this);
    _activeEnemyModule->_onTakeDamageEnter.Remove(this);
    _activeEnemyModule->_onAttackHitTarget.Add(this, &EnemySidelineController::UpdateCheer);
    _activeEnemyModule->_onTakeDamageEnter.Add(this, &EnemySidelineController::UpdateJeer);
    EnemySidelineManager::RemoveEnemy(this);
}

void EnemySidelineController::CheerEnemy() {
    Start(Gesture(Parameters::CheerEnemy, Parameters::CheerEnemyAnimation, &_cheerAnimationPicked));
}

void EnemySidelineController::JeerPlayer() {
    Start(Gesture(Parameters::JeerPlayer, Parameters::JeerPlayerAnimation, &_jeerAnimationPicked));
}

/// The pick is read after the delay, by when the fighting enemy has dealt the gestures anew.
Routine EnemySidelineController::Gesture(std::string_view flag, std::string_view choice, const int* picked) {
    const float delay = Random::Range(0.0f, _delayGesture);
    // At 50, a draw of 70 ends the routine without a gesture, while a draw of 50 goes on.
    if (Random::Range(0, 100) > _percentChanceGesture) co_return;
    co_await Seconds(delay);
    _animator->SetInt(choice, *picked);
    _animator->SetBool(flag, true);
}

void EnemySidelineController::UpdateCheer() const {
    EnemySidelineManager::UpdateEnemiesGesture(_numberOfCheerAnimations);
}

void EnemySidelineController::UpdateJeer() const {
    EnemySidelineManager::UpdateEnemiesGesture(_numberOfJeerAnimations);
}

void EnemySidelineController::OnUpdate() {
    if (!_enabled || IsInInterruptableAnimation()) return;
    _animator->DampFloat(Parameters::InputHorizontal, _animatorHorizontalVelocityParameter,
                         _animatorHorizontalVelocityDamping, Time::Delta());
}

void EnemySidelineController::OnStep() {
    if (!_enabled) return;
    const bool isPaused = IsInInterruptableAnimation() || _animator->GetBool(Parameters::IsDead);
    // A paused or blocked enemy is given a velocity of 0 in every step, so that he does not slide
    // on with his last one.
    Walk(!isPaused && CanMoveForward() ? -_activeEnemyModule->_movementSpeed : 0);
    if (!isPaused && _moveInFightingArea && DistanceFromBorder() <= kArrivalDistance)
        EndFunctionalityAndDisableScript();
}

void EnemySidelineController::Walk(float velocity) {
    _body->velocity.x = velocity;
    // The animator learns only whether he walks, not how fast: a velocity of -3 gives 1, and 0
    // gives 0.
    _animatorHorizontalVelocityParameter = velocity < 0 ? 1 : 0;
}

void EnemySidelineController::EndFunctionalityAndDisableScript() {
    _onEnemyPassedBorder.Raise();
    SetEnabled(false);
}

// A tagged state counts only once the blend into it is over. During a transition this is false, so
// he may still walk.
bool EnemySidelineController::IsInInterruptableAnimation() const {
    const StateInfo state = _animator->CurrentState();
    return !_animator->IsInTransition() &&
           std::ranges::any_of(_animationInterruptableTags, [&](const std::string& tag) { return state.HasTag(tag); });
}

bool EnemySidelineController::CanMoveForward() const {
    // With the default of 1, a waiting enemy 0.8 from the border stands still. Once called up he
    // walks on until he is 0.1 from it.
    const float nearest = _moveInFightingArea ? kArrivalDistance : _distanceFromSpawnpointBorderMinimum;
    return DistanceFromBorder() > nearest && IsFurtherFromFrontEnemy();
}

bool EnemySidelineController::IsFurtherFromFrontEnemy() const {
    // The head of the line has no one in front and is held back by the border distance alone.
    return !_enemyInFront ||
           std::abs(Owner().Position().x - _enemyInFront->Position().x) > _distanceFromFrontEnemyMinimum;
}

/// Negative inside the arena, so that one who has been pushed past the border does not walk on for ever.
float EnemySidelineController::DistanceFromBorder() const {
    return Owner().Position().x - _borderPosition;
}

void EnemySidelineManager::AddEnemy(EnemySidelineController* enemy) {
    if (!Contains(*_enemies, enemy)) _enemies->push_back(enemy);
}

void EnemySidelineManager::UpdateEnemiesGesture(int totalAnimations) {
    std::vector<int> unpicked(static_cast<size_t>(totalAnimations));
    std::iota(unpicked.begin(), unpicked.end(), 0);
    for (EnemySidelineController* enemy : *_enemies) {
        // With two gestures and three enemies, the first two in the list get 0 and 1 in random
        // order, and the loop ends before the third.
        if (unpicked.empty()) return;
        const int gesture = Random::Pick(unpicked);
        std::erase(unpicked, gesture);
        enemy->_cheerAnimationPicked = enemy->_jeerAnimationPicked = gesture;
    }
}

}  // namespace Velmora
