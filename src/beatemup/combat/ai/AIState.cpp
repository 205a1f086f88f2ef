/*
 * Runs one state of an enemy: actions first, then the ways out. Entering forgets the last visit's
 * pick, and the first check of transitions rolls for a new one. The flag _breakTransitionCheck
 * links leaving to the loop in CheckTransitions, which may still be running when the exit action
 * is called.
 */
#include "beatemup/combat/ai/AIState.h"

#include "beatemup/combat/actions/Action.h"
#include "beatemup/combat/ai/AIDecisions.h"
#include "beatemup/combat/fighter/EnemyController.h"
#include "beatemup/combat/rules/DecisionPercentage.h"
#include "engine/platform/Random.h"

namespace Velmora {

void AIState::CallEnterAction(EnemyController& controller) {
    _breakTransitionCheck = false;
    if (_stateEnterAction) _stateEnterAction->Execute(controller);
    _percentageDecisionPicked = nullptr;
}

void AIState::CallExitAction(EnemyController& controller) {
    _breakTransitionCheck = true;
    if (_stateExitAction) _stateExitAction->Execute(controller);
}

void AIState::UpdateState(EnemyController& controller) {
    Behave(controller);
    CheckTransitions(controller);
}

void AIState::Behave(EnemyController& controller) const {
    for (Action* action : _actions)
        if (action) action->Execute(controller);
}

void AIState::CheckTransitions(EnemyController& controller) {
    // If the roll picked nothing, the pointer is still null and the next update rolls again.
    if (!_percentageDecisionPicked) DecideNextState();
    for (const AITransition& transition : _transitions) {
        // CallExitAction raises this flag, so once a transition has left the state, the later ones
        // are not tried.
        if (_breakTransitionCheck) return;
        controller.TransitionToState(IsTaken(controller, transition) ? transition._trueState : transition._falseState);
    }
}

void AIState::DecideNextState() {
    // One roll from 0 to 99 serves the whole list, so the first percentage that accepts it wins.
    const int roll = Random::Range(0, 100);
    for (const AITransition& transition : _transitions) {
        if (!transition._percentage || !transition._percentage->Decide(roll)) continue;
        _percentageDecisionPicked = transition._percentage;
        return;
    }
}

bool AIState::IsTaken(EnemyController& controller, const AITransition& transition) const {
    // Refuses before the decisions are asked, which spares their effects; the transition then goes
    // to its _falseState. With no decisions at all, the check below counts as passed.
    if (transition._percentage && transition._percentage != _percentageDecisionPicked) return false;
    return std::ranges::all_of(transition._decisions,
                               [&](AIDecision* decision) { return decision->Decide(controller); });
}

}  // namespace Velmora
