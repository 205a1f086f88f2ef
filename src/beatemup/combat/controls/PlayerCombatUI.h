#pragma once

#include <array>

#include "beatemup/combat/rules/CombatIds.h"
#include "beatemup/level/player/PlayerInput.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
class PointerEvents;
}  // namespace Velmora::Engine

namespace Velmora {

class AttackButton;
class ComboDrawingMode;
class EnemyModule;
class PlayerModule;

/// The on-screen controls of a level. It shows the panel of the section that the player is in, and in a fight turns
/// touches into requests on her blackboard. A tap on an attack button is a slash, and a hold a thrust.
class PlayerCombatUI final : public Component {
public:
    void SetAllowThrust(bool state) { _isThrustDisabled = !state; }
    void StAllowSlash(bool state) { _isSlashDisabled = !state; }
    /// Forgets a request that is waiting for the fighter to be free.
    void UnregisterLastInput() { _lastInputDuration = 0; }

    VELMORA_FIELDS(_playerModule, _enemyModule, _platformerPanel, _combatPanel, _moveBack, _moveForward, _headAttack,
                   _torsoAttack, _legAttack, _block, _combo, _staminaMessage, _staminaFillMask, _lastInputCooldown,
                   _onThrustPerformed)
    VELMORA_HANDLERS_WITH(Component, SetAllowThrust, StAllowSlash, UnregisterLastInput)

    PlayerModule* _playerModule = nullptr;
    EnemyModule* _enemyModule = nullptr;
    Ref<Object> _combatPanel;
    Ref<PointerEvents> _moveBack, _moveForward;
    Ref<AttackButton> _headAttack, _torsoAttack, _legAttack;
    Ref<Button> _block;
    Ref<ComboDrawingMode> _combo;

private:
    void OnCreate() override;
    void OnEnable() override { SetCurrentlyUsedPanelActive(); }
    void OnDisable() override;
    void OnStep() override;
    void OnUpdate() override;

    std::array<AttackButton*, 3> AttackButtons() const;
    void SetCurrentlyUsedPanelActive();
    void ShowPanel(bool isCombat);
    void ReleaseControls();

    void OnAttackTriggerDown(AttackButton& button);
    void OnAttackTriggerUp(const AttackButton& button);
    void ShowStaminaMessage() const;
    void RegisterLastInput(const Event<AttackPosition>& request, AttackPosition position);
    void ReplayLastInput();
    bool UpdateCharge();

    void OnBlockTriggerDown();
    void OnBlockTriggerUp();
    bool UpdateBlock();
    void OnMovementTriggerUp();

    void UpdateStamina() const;
    void UpdateArmorSpriteImage() const;

    Ref<Object> _platformerPanel;
    Ref<Object> _staminaMessage;
    Ref<Image> _staminaFillMask;
    /// Seconds for which an attack asked of a busy fighter is kept for her.
    float _lastInputCooldown = 0.25f;
    Event<> _onThrustPerformed;

    PlayerInput _playerInput;
    bool _combatControlsActive = false;
    bool _isMoving = false;
    bool _isBlockTriggerPressed = false;
    bool _isSlashDisabled = false;
    bool _isThrustDisabled = false;
    /// Only one can be held at a time.
    Ref<AttackButton> _heldAttack;
    float _currentCharge = 0;  // seconds
    std::function<void()> _lastInput;
    float _lastInputDuration = 0;
};

}  // namespace Velmora
