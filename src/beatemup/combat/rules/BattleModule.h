#pragma once

#include <map>

#include "beatemup/combat/rules/Direction.h"
#include "engine/core/Math.h"
#include "engine/data/Asset.h"

namespace Velmora {

class CharacterModule;

/// A fight as one of its sides sees it. Every combat controller is one.
struct FightSide {
    CharacterModule* _selfModule = nullptr;
    CharacterModule* _targetModule = nullptr;
};

/// The arena of the current fight. Only x counts in its distances.
class BattleModule final : public Asset {
public:
    void StartBattle(Vec3 battleCenter, Vec3 playerPosition, Vec3 enemyPosition, Vec3 leftBorder, Vec3 rightBorder);

    static float DistanceBetweenFighters(const FightSide& side);
    bool IsInMinAttackRange(const FightSide& side) const;
    /// Whether the attack that this side is making reaches.
    bool IsInAttackRange(const FightSide& side) const;
    /// At or beyond either border.
    bool HitBoundaryCombatArea(const FightSide& side) const;

    VELMORA_FIELDS(_minDistanceBetweenFighters, _minAttackRange, _maxAttackRange)

    float _minDistanceBetweenFighters = 1.5f;
    /// The reach of a slash or a thrust.
    float _minAttackRange = 1.675f;
    /// The reach of a stepping thrust.
    float _maxAttackRange = 2.075f;

    std::map<Direction, float> _borders{{Direction::Left, 0}, {Direction::Right, 0}};
    Vec3 _playerPosition{0};
    Vec3 _enemyPosition{0};
    Vec3 _battleCenter{0};
};

}  // namespace Velmora
