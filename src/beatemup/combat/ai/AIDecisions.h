#pragma once

#include "engine/data/Asset.h"

// The questions that an enemy's state graph can ask about the fight. He always stands to the player's right.
namespace Velmora {

class EnemyController;

class AIDecision : public Asset {
public:
    virtual bool Decide(EnemyController& controller) = 0;
};

struct HitCombatBoundary final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

struct IsAttackCompleted final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

struct IsCloserThan final : AIDecision {
    bool Decide(EnemyController& controller) override;

    VELMORA_FIELDS(_checkRange)

    float _checkRange = 1;
};

struct IsFurtherThan final : AIDecision {
    bool Decide(EnemyController& controller) override;

    VELMORA_FIELDS(_checkRange)

    float _checkRange = 1;
};

/// He can act, and stands that far beyond the arena's right border.
struct IsFurtherThanBorder final : AIDecision {
    bool Decide(EnemyController& controller) override;

    VELMORA_FIELDS(_checkRange)

    float _checkRange = 0;
};

struct IsDead final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

/// Reeling, stunned or dead.
struct IsTakingDamage final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

struct IsNotTakingDamage final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

struct IsParryingHold final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

struct IsParryingAttack final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

struct IsPlayerAttacking final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

struct IsTaunting final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

struct HealthHigherThan final : AIDecision {
    bool Decide(EnemyController& controller) override;

    VELMORA_FIELDS(_percentage)

    int _percentage = 0;
};

/// Holds once in a while. Its time passes only in the updates in which it is asked.
struct StayIdleForTime final : AIDecision {
    bool Decide(EnemyController& controller) override;

    VELMORA_FIELDS(_durationCooldown_Min, _durationCooldown_Max)

    float _durationCooldown_Min = 2;
    float _durationCooldown_Max = 4;
    float _countdownTimer = 0;
};

/// Holds while his attack can still be broken off, and breaks it off.
struct IsInEarlyAttackFrames final : AIDecision {
    bool Decide(EnemyController& controller) override;
};

}  // namespace Velmora
