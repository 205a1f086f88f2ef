/*
 * Tests a roll against a gate's range, widened by an optional bonus that the parry gate refreshes
 * first.
 */
#include "beatemup/combat/rules/DecisionPercentage.h"

#include "beatemup/combat/rules/EnemyCharacterData.h"
#include "beatemup/combat/rules/PlayerModule.h"

namespace Velmora {

bool DecisionPercentage::Decide(int randomPercentage) {
    return _percentageConstraint.InRange(randomPercentage, _decisionBonus ? _decisionBonus->_bonusPercentage : 0);
}

bool ParryDecisionPercentage::Decide(int randomPercentage) {
    AIAttackSpamLearning& learning = _enemyData->_enemySpawn._spamLearning;
    // Has to be written before the base test, which reads the bonus back from this asset.
    if (_decisionBonus) _decisionBonus->_bonusPercentage = learning.BlockBonusAt(_playerModule->_attackPosition);
    return DecisionPercentage::Decide(randomPercentage);
}

}  // namespace Velmora
