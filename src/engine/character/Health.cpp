/*
 * Keeps health between 0 and the maximum, and lowers it before raising the events.
 */
#include "engine/character/Health.h"

#include <algorithm>

namespace Velmora::Engine {

void Health::OnCreate() {
    if (!_isSet) ChangeHealth(static_cast<float>(_maxHealth));
}

void Health::ChangeHealth(float value) {
    _currentHealth = std::max(0.0f, std::min(value, static_cast<float>(_maxHealth)));
    _isSet = true;
}

void Health::TakeDamage(const Damage& damage) {
    if (IsDead()) return;
    ChangeHealth(_currentHealth - static_cast<float>(damage.damageValue));
    _onReceiveDamage.Raise(damage);
    // Asked again after the listeners, so one that heals the victim averts `_onDead`.
    if (IsDead()) _onDead.Raise();
}

}  // namespace Velmora::Engine
