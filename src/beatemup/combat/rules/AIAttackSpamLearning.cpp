/*
 * Raises an enemy's chance to guard at the heights where he keeps being hit. A hit goes to
 * RegisterAttackPosition, which updates the lessons of all heights, and BlockBonusAt reads them
 * back. Both first let ResetSpamIfDue drop what is out of date, so no update from outside is
 * needed.
 */
#include "beatemup/combat/rules/AIAttackSpamLearning.h"

#include "engine/core/Namespace.h"
#include "engine/platform/Time.h"

namespace Velmora {
namespace {

constexpr double kResetTimerDuration = 5;

}  // namespace

AIAttackSpamLearning AIAttackSpamLearning::DeepCopy() const {
    AIAttackSpamLearning copy;
    copy._hitsToActivateBonus = _hitsToActivateBonus;
    copy._blockBonus = _blockBonus;
    copy._blockBonusAllPositions = _blockBonusAllPositions;
    copy._isLearning = true;
    return copy;
}

void AIAttackSpamLearning::RegisterAttackPosition(AttackPosition incomingAttackPosition) {
    if (!_isLearning) return;
    // Has to run before the new height is stored, because the reset keeps the lesson of the hit
    // before this one.
    ResetSpamIfDue();
    _lastAttackPosition = incomingAttackPosition;
    const Lesson& struck = _lessons.at(static_cast<size_t>(incomingAttackPosition));
    for (Lesson& lesson : _lessons) {
        lesson.bonus += _blockBonusAllPositions;
        if (&lesson == &struck) {
            // Equality pays `_blockBonus` once in a run. With 2 hits needed, the second hit earns
            // it, and a third only adds the bonus for all positions.
            if (++lesson.hitsInARow == _hitsToActivateBonus) lesson.bonus += _blockBonus;
        } else if (lesson.hitsInARow > 0) {
            lesson.bonus -= _blockBonus;
            lesson.hitsInARow = 0;
        }
    }
    // Later hits don't prolong the wait: it runs from the first hit after a reset, so a steady
    // attacker still meets one.
    if (_resetTimerStarted) return;
    _resetTimerStarted = true;
    _resetTime = Time::RealNow() + kResetTimerDuration;
}

int AIAttackSpamLearning::BlockBonusAt(AttackPosition position) {
    ResetSpamIfDue();
    return _lessons.at(static_cast<size_t>(position)).bonus;
}

void AIAttackSpamLearning::ResetSpamIfDue() {
    if (!_resetTimerStarted || Time::RealNow() < _resetTime) return;
    _resetTimerStarted = false;
    const auto last = static_cast<size_t>(_lastAttackPosition);
    const Lesson kept = _lessons.at(last);
    _lessons = {};
    // The kept height holds on to its count as well as its bonus, so its run goes on across the
    // reset.
    _lessons.at(last) = kept;
}

}  // namespace Velmora
