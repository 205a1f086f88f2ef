#pragma once

#include "beatemup/level/player/PlayerInput.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class v2_5DController_Velmora;
class vGenericAction_Velmora;
class vPushAction;

/// Finds what the player can use, shows the interact button for it, and uses it when the button is released.
class InteractableHandler final : public Component {
public:
    /// One look of the interact button.
    struct ButtonSprites {
        VELMORA_FIELDS(selectedSprite, pressedSprite)

        const Sprite* selectedSprite = nullptr;
        const Sprite* pressedSprite = nullptr;
    };

    struct InteractableEvents {
        VELMORA_FIELDS(_action_Start, _action_End)

        Event<> _action_Start, _action_End;
    };

    static constexpr float kInteractMessageDuration = 2.5f;

    /// Turns her to a point and keeps her so until `ResetAction`.
    void LockCharacter(Vec3 targetLock);
    void ResetAction();
    /// Draws a weapon after a delay, and after `time` puts it away and ends the action.
    void ActivateWeaponForTime(bool isPistol, float time, float activationDelay);
    void ResetLockOn() const;
    void ActivateInteractMessage(const std::string& message, float time);
    void BlockInteraction(float duration);
    /// Shows her working something with her hand.
    void ReachOut() const;

    VELMORA_FIELDS(_interactSprite, _destorySprite, _shootTarget, _interactableLayerMask, _shootEvents, _interactButton,
                   _distanceToInteract, _interactMessagePanel)

    bool _canInteract = true;
    Ref<v2_5DController_Velmora> _v2_5DController;
    Ref<vGenericAction_Velmora> _vGenericAction;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Hit> HitsUnderPointer() const;
    void ReleaseTappedCrate() const;
    void UseTapped() const;
    void Use(const Object& object) const;
    void UseAsCrate(const Object& object) const;
    void ProbeAhead(bool isUsed);
    void ShowButtonFor(Object* object);
    Routine WeaponAction(bool isPistol, float time, float activationDelay);

    ButtonSprites _interactSprite, _destorySprite;
    Ref<Object> _shootTarget;
    LayerMask _interactableLayerMask;
    InteractableEvents _shootEvents;
    /// If these are not set, the scene's "InteractButton" and "InteractMessage".
    Ref<Object> _interactButton, _interactMessagePanel;
    float _distanceToInteract = 1.5f;

    Ref<vPushAction> _vPushAction;
    PlayerInput _playerInput;
    bool _isActionRunning = false;
    Ref<Object> _lastInterctable;
    Task _messageRoutine;
};

}  // namespace Velmora
