/*
 * Keeps the borders of the current fight and answers questions of reach from the fighters' live
 * positions. Both modules of a side must be set before a distance is asked for.
 */
#include "beatemup/combat/rules/BattleModule.h"

#include <cmath>

#include "beatemup/combat/rules/CharacterModule.h"

namespace Velmora {

void BattleModule::StartBattle(Vec3 battleCenter, Vec3 playerPosition, Vec3 enemyPosition, Vec3 leftBorder,
                               Vec3 rightBorder) {
    _battleCenter = battleCenter;
    _playerPosition = playerPosition;
    _enemyPosition = enemyPosition;
    _borders = {{Direction::Left, leftBorder.x}, {Direction::Right, rightBorder.x}};
}

float BattleModule::DistanceBetweenFighters(const FightSide& side) {
    return std::abs(side._targetModule->_position.x - side._selfModule->_position.x);
}

bool BattleModule::IsInMinAttackRange(const FightSide& side) const {
    return DistanceBetweenFighters(side) <= _minAttackRange;
}

bool BattleModule::IsInAttackRange(const FightSide& side) const {
    const bool steps = side._selfModule->_attackType == AttackType::ThrustWithStep;
    // At a distance of 2, the default ranges let a stepping thrust (2.075) reach, but not a slash
    // or a plain thrust (1.675).
    return DistanceBetweenFighters(side) <= (steps ? _maxAttackRange : _minAttackRange);
}

// Until StartBattle sets the borders both are 0, so any x counts as a hit.
bool BattleModule::HitBoundaryCombatArea(const FightSide& side) const {
    const float x = side._selfModule->_position.x;
    return x <= _borders.at(Direction::Left) || x >= _borders.at(Direction::Right);
}

}  // namespace Velmora
