/*
 * Reads a personality's roll ranges from content and writes them into the shared gates.
 */
#include "beatemup/combat/rules/AIBehaviorModel.h"

#include "engine/data/Types.h"

namespace Velmora {

void AIBehavior::Read(const Json& json, const ReadContext& context) {
    const std::vector<Json>& row = json.Elements();
    if (row.size() != 3) json.Fail("expected a gate, then the lowest and the highest roll that pick it");
    ReadJson(row[0], _decisionTarget, context);
    _decisionPercentageConstraint = {row[1].Float(), row[2].Float()};
}

// A behaviour missing from this list would leave its gate with the range of whichever personality
// was applied before. One without a gate is skipped.
void AIBehaviorModel::InitializeDecisionsPercentageWithBehavior() const {
    for (const AIBehavior* behavior :
         {&_tryAttack, &_tryRetreat, &_tryTaunt, &_tryIdle, &_tryDefend, &_tryAttackShortRange, &_tryAttackLongRange,
          &_tryAttackSlash, &_tryAttackThrust, &_tryAttackThrustWithStep, &_tryRetreatShortRange,
          &_tryRetreatMediumRange, &_tryRetreatLongRange})
        behavior->Initialize();
}

}  // namespace Velmora
