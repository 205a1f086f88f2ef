#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Slider;
}  // namespace Velmora::Engine

namespace Velmora {

class ComboChargeSystem;
class ComboRecognizer;
class PlayerModule;

/// The combo control: its gauge, and the slow motion in which the player draws a card's pattern. The draw area lies
/// over the other controls for as long. It hides itself if she has no cards.
class ComboDrawingMode final : public Component {
public:
    void OnComboTriggerDown(bool setActive);

    VELMORA_FIELDS(_playerModule, _comboChargeSystem, _comboRecognizer, _comboButton, _comboFill,
                   _comboLineColorSuccess, _comboLineColorFail, _comboResultCloseDelay, _slowDownTimer)

    Ref<ComboRecognizer> _comboRecognizer;
    Ref<Button> _comboButton;
    bool _isComboUIActive = false;
    /// The mode has been switched on or off.
    Event<> _onSwitched;

private:
    void OnCreate() override;
    void OnDisable() override;

    void VerifyCanDoComboAction() const;
    void UpdateComboBar() const;
    void ComboEventResult(bool successful);

    PlayerModule* _playerModule = nullptr;
    Ref<ComboChargeSystem> _comboChargeSystem;
    Ref<Slider> _comboFill;
    Color _comboLineColorOriginal;
    Color _comboLineColorSuccess{0, 0.7f, 0, 1};
    Color _comboLineColorFail{0.7f, 0, 0, 1};
    /// Half the real seconds for which a finished drawing stays.
    float _comboResultCloseDelay = 1.5f;
    /// The time scale while drawing.
    float _slowDownTimer = 0.25f;
    Task _resultWait;
};

}  // namespace Velmora
