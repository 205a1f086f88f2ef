#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Velmora::Engine {

/// One blow.
struct Damage {
    VELMORA_FIELDS(damageValue)

    int damageValue = 0;
    /// What dealt it, if that matters to the victim.
    Ref<Object> sender;
};

/// The life of a character, from 0 to a maximum.
class Health final : public Component {
public:
    float Current() const { return _currentHealth; }
    bool IsDead() const { return _currentHealth <= 0; }

    /// Sets the health, within its range.
    void ChangeHealth(float value);
    void AddHealth(int amount) { ChangeHealth(_currentHealth + static_cast<float>(amount)); }
    /// The dead take none.
    void TakeDamage(const Damage& damage);

    VELMORA_FIELDS(_maxHealth, _onReceiveDamage, _onDead)
    VELMORA_HANDLERS(AddHealth)

    int _maxHealth = 100;
    /// Raised once the health has been lowered.
    Event<const Damage&> _onReceiveDamage;
    /// Raised after `_onReceiveDamage` by the blow that takes the last of it.
    Event<> _onDead;

private:
    void OnCreate() override;

    float _currentHealth = 0;
    /// Another component of the object may have set the health before this one was created.
    bool _isSet = false;
};

}  // namespace Velmora::Engine
