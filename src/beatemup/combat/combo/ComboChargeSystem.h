#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class ColorAnimator;
class PlayerModule;

/// The gauge that hits and parries fill and a combo empties. Until the player has made her first combo, it starts
/// full and points the way.
class ComboChargeSystem final : public Component {
public:
    bool IsBarFull() const { return _comboFillPoints >= _comboFillMax; }
    float FillProgressPercentage() const;

    VELMORA_FIELDS(_playerModule, _addFillValue, _comboFillMax, _comboTutorial, _comboTutorialPattern, _comboGlow,
                   _colorAnimator)

    Event<> _onComboBarUpdate;

private:
    void OnStart() override;
    void AddToComboPoints();
    void ResetAll();
    void UpdateComboStatus();
    void ActivateTutorialCombo();
    void DeactivateTutorialCombo();

    PlayerModule* _playerModule = nullptr;
    int _addFillValue = 5;
    int _comboFillMax = 20;
    int _comboFillPoints = 0;
    Ref<Object> _comboTutorial;
    Ref<Object> _comboTutorialPattern;
    Ref<Object> _comboGlow;
    Ref<ColorAnimator> _colorAnimator;
};

}  // namespace Velmora
