#pragma once

#include <array>

#include "beatemup/combat/rules/CombatIds.h"
#include "engine/data/Fields.h"

namespace Velmora {

/// How an enemy who keeps being hit in one place comes to expect it there. Its bonuses widen his chance to guard.
class AIAttackSpamLearning {
public:
    /// The same settings with nothing learned. Only such a copy learns, so a personality's own record never changes.
    AIAttackSpamLearning DeepCopy() const;

    void RegisterAttackPosition(AttackPosition incomingAttackPosition);
    /// The percentage points learned against attacks at that height.
    int BlockBonusAt(AttackPosition position);

    VELMORA_FIELDS(_hitsToActivateBonus, _blockBonus, _blockBonusAllPositions)

    /// The hits in a row at one height that earn `_blockBonus` there.
    int _hitsToActivateBonus = 2;
    int _blockBonus = 0;
    /// Earned at every height by any hit.
    int _blockBonusAllPositions = 0;

private:
    struct Lesson {
        int hitsInARow = 0;
        int bonus = 0;
    };

    /// Once the reset wait is over, forgets all heights but the one hit last.
    void ResetSpamIfDue();

    bool _isLearning = false;
    std::array<Lesson, 3> _lessons{};
    AttackPosition _lastAttackPosition = AttackPosition::Legs;
    bool _resetTimerStarted = false;
    /// In real time.
    double _resetTime = 0;
};

}  // namespace Velmora
