#pragma once

#include "beatemup/combat/fighter/FlipCharacter.h"
#include "engine/character/CharacterMotor.h"

namespace Velmora::Engine {
class AnimationEventReceiver;
}

namespace Velmora {

class PlayerEquipItemsVisual;
class SO_GameOverUI;
class v2_5DInput_Velmora;
class vPushAction;

/// The player's motor. It stands aside during a fight, can be knocked down, and answers her clips' events.
class v2_5DController_Velmora final : public CharacterMotor {
public:
    /// True puts the weapon in her hand, false on her hips.
    void ShowSword(bool showObject) const;
    void ShowGun(bool showObject) const;
    void ShowBothWeapons(bool showWeapons) const;

    void LockRotation() { _lockRotation = true; }
    void UnlockRotation() { _lockRotation = false; }
    /// Sets or clears both the motor's lock and the input's restriction.
    void HoldFacing(bool isHeld);

    /// Throws her down, away from a point. Until she is on her feet again she has no controls and takes no damage.
    void HardKnockback(Vec3 target);
    bool IsKnockedDown() const { return _knockbackRunning; }
    void TakeDamage(const Damage& damage) override;

    /// Replaces whatever listens to her clips' events with the platforming responses.
    void AddAnimatorEvents();
    void OnPushCrateAnimation(bool onEnter);
    void ChangeColliderOnFeet();

    VELMORA_FIELDS_WITH(CharacterMotor, _SO_GameOverUI, _crateLimiter)

    /// The combat controller sets her velocity; the motor only carries it out.
    bool IsInCombat = false;
    FlipCharacter _flipCharacter;
    Ref<v2_5DInput_Velmora> _platformingInput;
    /// Active while she holds a crate. It may be empty.
    Ref<Object> _crateLimiter;

private:
    void OnCreate() override;
    void OnStart() override { AddAnimatorEvents(); }
    void UpdateMotor() override;
    void FreeMovement() override;
    void StrafeVelocity(float strength) override;
    void ApplyRootMotion(Vec3 movement, Quat turn) override;

    void AddAnimatorEvent(std::string_view eventName, std::function<void()> action);
    void AddSoundEvents();
    void LowerCapsule(float height);
    void RestoreCapsule();

    SO_GameOverUI* _SO_GameOverUI = nullptr;
    Ref<vPushAction> _vPushAction;
    Ref<AnimationEventReceiver> _animatorEventReceiver;
    Ref<PlayerEquipItemsVisual> _equipItemsUI;
    Vec3 _capsuleCenter_Original{0};
    float _capsuleHeight_Original = 0;
    bool _knockbackRunning = false;
};

}  // namespace Velmora
