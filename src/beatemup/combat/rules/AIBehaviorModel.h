#pragma once

#include "beatemup/combat/rules/AIAttackSpamLearning.h"
#include "beatemup/combat/rules/DecisionPercentage.h"

namespace Velmora {

/// One personality's range for one gate.
struct AIBehavior {
    void Initialize() const {
        if (_decisionTarget) _decisionTarget->_percentageConstraint = _decisionPercentageConstraint;
    }

    /// In content it is `["gate", min, max]`, so that a personality reads as a table.
    void Read(const Json& json, const ReadContext& context);

    DecisionPercentage* _decisionTarget = nullptr;
    ResultConstraint _decisionPercentageConstraint;
};

/// An enemy's personality. All enemies share one state graph; this says how often he takes each of its branches.
class AIBehaviorModel final : public Asset {
public:
    /// The gates are shared, and hold these ranges until the next enemy starts to fight.
    void InitializeDecisionsPercentageWithBehavior() const;

    VELMORA_FIELDS(_tryAttack, _tryRetreat, _tryTaunt, _tryIdle, _tryDefend, _tryAttackShortRange, _tryAttackLongRange,
                   _tryAttackSlash, _tryAttackThrust, _tryAttackThrustWithStep, _tryRetreatShortRange,
                   _tryRetreatMediumRange, _tryRetreatLongRange, _spamLearning, _attackSpeed)

    AIBehavior _tryAttack, _tryRetreat, _tryTaunt, _tryIdle;
    AIBehavior _tryDefend;
    AIBehavior _tryAttackShortRange, _tryAttackLongRange;
    AIBehavior _tryAttackSlash, _tryAttackThrust, _tryAttackThrustWithStep;
    AIBehavior _tryRetreatShortRange, _tryRetreatMediumRange, _tryRetreatLongRange;
    AIAttackSpamLearning _spamLearning;
    /// In percent of the player's.
    int _attackSpeed = 100;
};

}  // namespace Velmora
