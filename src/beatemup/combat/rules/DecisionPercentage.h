#pragma once

#include "foundation/base/Stats.h"

namespace Velmora {

class EnemyCharacterData;
class PlayerModule;

/// Percentage points added to the upper end of a gate.
class DecisionBonusPercentage final : public Asset {
public:
    VELMORA_FIELDS(_bonusPercentage)

    int _bonusPercentage = 0;
};

/// A gate on an AI transition: the range of rolls, from 0 to 99, that picks it.
class DecisionPercentage : public Asset {
public:
    virtual bool Decide(int randomPercentage);

    VELMORA_FIELDS(_decisionBonus, _percentageConstraint)

    DecisionBonusPercentage* _decisionBonus = nullptr;
    ResultConstraint _percentageConstraint;
};

/// A gate that widens by what the enemy has learned of the height that the player is attacking.
class ParryDecisionPercentage final : public DecisionPercentage {
public:
    bool Decide(int randomPercentage) override;

    VELMORA_FIELDS_WITH(DecisionPercentage, _playerModule, _enemyData)

private:
    PlayerModule* _playerModule = nullptr;
    EnemyCharacterData* _enemyData = nullptr;
};

}  // namespace Velmora
