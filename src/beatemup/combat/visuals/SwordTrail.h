#pragma once

#include <optional>

#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class WeaponTrail;
}

namespace Velmora {

class CharacterModule;

/// Draws a trail behind a fighter's sword from the start of an attack until it lands or is cut short.
class SwordTrail : public Component {
public:
    VELMORA_FIELDS(_characterModule, _slashColors, _thrustColors)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void DisableTrail() const;

    CharacterModule* _characterModule = nullptr;
    Ref<WeaponTrail> _trail;
    /// Owns its callbacks on the blackboard, which all go with it.
    std::optional<Tracked> _subscriptions;

private:
    void EnableTrail() const;

    Gradient _slashColors;
    Gradient _thrustColors;
};

/// Also draws the longer trail that lasts through both blows of a critical combo.
class PlayerSwordTrail final : public SwordTrail {
public:
    VELMORA_FIELDS_WITH(SwordTrail, _criticalColors, _criticalComboTrailSize)

private:
    void OnCreate() override;
    void OnEnable() override;
    void EnableCriticalTrail();
    void DisableCriticalTrail();

    Gradient _criticalColors;
    /// How far from the grip it reaches.
    float _criticalComboTrailSize = 2;
    float _usualTrailSize = 0;
};

}  // namespace Velmora
