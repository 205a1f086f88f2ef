#pragma once

#include "engine/data/Fields.h"

namespace Velmora {

/// The captain's breath. Once it has run out she is exhausted until it is back above a threshold.
class Stamina {
public:
    float MaxStamina() const { return _maxStamina; }
    float CurrentStamina() const { return _currentStamina; }
    bool IsExhausted() const { return _isExhausted; }
    void SetCurrentStamina(float value);

    /// One frame's recovery, which is slow while the guard is held.
    void RegenStamina(bool slowRecoveryRate);
    /// The price of a parry, which grows over the first second that the guard was held.
    void LoseStamina(float timeMultiplier);
    /// The same settings, with the stamina full.
    Stamina DeepCopy() const;

    VELMORA_FIELDS(_maxStamina, _staminaRecoveryRate, _exhaustedThreshold, _parryHoldRecoveryRate, _parryDrain)

private:
    float _maxStamina = 100;
    float _staminaRecoveryRate = 10;  // per second
    int _exhaustedThreshold = 50;     // percent of the maximum
    int _parryHoldRecoveryRate = 20;  // percent of the recovery rate
    int _parryDrain = 50;             // percent of the maximum
    float _currentStamina = 100;
    bool _isExhausted = false;
};

}  // namespace Velmora
