#pragma once

#include <vector>

#include "engine/data/Asset.h"

namespace Velmora {

class Action;
class AIDecision;
class AIState;
class DecisionPercentage;
class EnemyController;

/// A way out of a state. A target that is left out means "stay".
struct AITransition {
    VELMORA_FIELDS(_decisions, _percentage, _trueState, _falseState)

    /// All must hold. They are asked in order and only until one fails, since some have effects.
    std::vector<AIDecision*> _decisions;
    /// If there is one, the visit's roll must also have picked it.
    DecisionPercentage* _percentage = nullptr;
    AIState* _trueState = nullptr;
    AIState* _falseState = nullptr;
};

/// One state of the enemies' brain. It can keep what it knows of a visit because only one enemy fights at a time.
class AIState final : public Asset {
public:
    void CallEnterAction(EnemyController& controller);
    void CallExitAction(EnemyController& controller);
    void UpdateState(EnemyController& controller);

    VELMORA_FIELDS(_stateEnterAction, _stateExitAction, _actions, _transitions, _runInFixedUpdate)

    Action* _stateEnterAction = nullptr;
    Action* _stateExitAction = nullptr;
    /// Run at every update.
    std::vector<Action*> _actions;
    std::vector<AITransition> _transitions;
    /// It is updated at every physics step instead of every frame.
    bool _runInFixedUpdate = false;

private:
    void Behave(EnemyController& controller) const;
    void CheckTransitions(EnemyController& controller);
    void DecideNextState();
    bool IsTaken(EnemyController& controller, const AITransition& transition) const;

    DecisionPercentage* _percentageDecisionPicked = nullptr;
    bool _breakTransitionCheck = false;
};

}  // namespace Velmora
