/*
 * Moves the stamina up and down through one setter, which also keeps the exhausted flag.
 */
#include "beatemup/combat/rules/Stamina.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/platform/Time.h"

namespace Velmora {

void Stamina::SetCurrentStamina(float value) {
    _currentStamina = std::max(0.0f, std::min(_maxStamina, value));
    // With a maximum of 100 and a threshold of 50, she becomes exhausted at 0 and stays so up to
    // and including 50; between the two limits the flag keeps its state.
    if (value > _maxStamina * static_cast<float>(_exhaustedThreshold) / 100.0f) _isExhausted = false;
    if (value <= 0) _isExhausted = true;
}

void Stamina::RegenStamina(bool slowRecoveryRate) {
    const float share = slowRecoveryRate ? static_cast<float>(_parryHoldRecoveryRate) / 100.0f : 1.0f;
    SetCurrentStamina(_currentStamina + Time::Delta() * (share * _staminaRecoveryRate));
}

void Stamina::LoseStamina(float timeMultiplier) {
    // With the default drain, 0.5 costs 25 of 100, and 1 or more costs 50.
    const float share = std::min(timeMultiplier, 1.0f) * static_cast<float>(_parryDrain) / 100.0f;
    SetCurrentStamina(_currentStamina - static_cast<float>(RoundHalfEven(_maxStamina * share)));
}

Stamina Stamina::DeepCopy() const {
    Stamina copy = *this;
    copy._currentStamina = _maxStamina;
    return copy;
}

}  // namespace Velmora
