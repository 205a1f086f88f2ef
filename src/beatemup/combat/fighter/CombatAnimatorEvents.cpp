/*
 * Connects the named events in a fighter's clips to the fighter's blackboard and to the audio
 * manager. Enabling creates a registration token and then runs the virtual `AddAnimatorEvents`,
 * where the player and the enemy add their own entries before calling the base version. Every
 * entry passes through `AddAnimatorEvent`, which files it under that token with the receiver among
 * the children, and disabling destroys the token. `CombatController` listens to most of the raised
 * events, so the clips set the moment at which an attack lands, ends or can no longer be
 * cancelled.
 */
#include "beatemup/combat/fighter/CombatAnimatorEvents.h"

#include "beatemup/combat/fighter/CombatController.h"
#include "beatemup/combat/rules/PlayerCharacterData.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "beatemup/combat/visuals/EquipItemsVisual.h"
#include "beatemup/level/rules/SO_GameOverUI.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

using namespace AnimatorStateEvents::Beatemup::Combat;
namespace Platforming = AnimatorStateEvents::Beatemup::Platforming;

void CombatAnimatorEvents::OnEnable() {
    // The token has to exist before any entry is added, because `AddAnimatorEvent` dereferences
    // the optional to get its address.
    _registration.emplace();
    AddAnimatorEvents();
}

void CombatAnimatorEvents::AddAnimatorEvent(std::string_view eventName, std::function<void()> eventMethod) {
    Ref(Owner().GetInChildren<AnimationEventReceiver>())->Add(eventName, &*_registration, std::move(eventMethod));
}

void CombatAnimatorEvents::AddSound(std::string_view eventName, AudioTag sound) {
    // The tag is captured by value, since the callback runs long after this call has returned.
    AddAnimatorEvent(eventName, [sound] { AudioManager::Instance().PlaySound(sound); });
}

template <class Voice>
void CombatAnimatorEvents::AddGrunts() {
    AddSound(kGrunt_Block_SFX, Voice::Grunt_Block);
    AddSound(kGrunt_Slash_SFX, Voice::Grunt_Slash);
    AddSound(kGrunt_Thrust_SFX, Voice::Grunt_Thrust);
    AddSound(kGrunt_ThrustWithStep_SFX, Voice::Grunt_ThrustWithStep);
}

void CombatAnimatorEvents::AddAnimatorEvents() {
    // The callbacks stay bound to the module that `_selfModule` points to now. They read its
    // fields, such as the attack position, when the clip fires and not at registration.
    CharacterModule& self = *_selfModule;
    AddAnimatorEvent(kBlockableFrames_Release, [&] { self._onAttackBlockableFramesEnded.Raise(self._attackPosition); });
    AddAnimatorEvent(kAttack_Release, [&] { self._onAttackFinished.Raise(self._attackPosition); });
    AddAnimatorEvent(kParry_Release, [&] { self._onParryFinished.Raise(); });
    AddAnimatorEvent(kBlocked_Release, [&] { self._onAttackBlockedFinished.Raise(self._attackPosition); });
    AddAnimatorEvent(kTakeDamage_Release, [&] { self._onTakeDamageFinished.Raise(); });
    // Any attack but a slash writes false here, which also clears a flag that an earlier slash
    // left set.
    AddAnimatorEvent(kEnableSwordsClash, [&] { self._canSwordsClash = self._attackType == AttackType::Slash; });
    AddAnimatorEvent(kCancelAttackFrames, [&] { self._onAttackInterrupted.Raise(self._attackPosition); });
    AddAnimatorEvent(kParryTarget_FX, [&] { self._onParryFrameEffects.Raise(); });
    AddSound(kSword_StartSound_Slash, SFXSounds::SwordAttack_Hit_Air_Slash);
    AddSound(kSword_StartSound_Thrust, SFXSounds::SwordAttack_Hit_Air_Thrust);
    AddSound(kSword_StartSound_ThrustWithStep, SFXSounds::SwordAttack_Hit_Air_ThrustWithStep);

    // A fighter without an equipment visual has no weapon to move or to spark.
    const Ref equipment = Owner().Get<EquipItemsVisual>();
    AddAnimatorEvent(Platforming::kSword_Equip, [equipment] {
        if (equipment) equipment->_sword.EquipWeapon(true);
    });
    AddAnimatorEvent(Platforming::kSword_Unequip, [equipment] {
        if (equipment) equipment->_sword.EquipWeapon(false);
    });
}

// The order matters: the cast is checked before the receiver is touched, so a failed cast leaves
// its entries as they were and adds none, not even the base ones. Clearing comes before the first
// addition, as it would otherwise take the new entries too.
void PlayerCombatAnimatorEvents::AddAnimatorEvents() {
    auto* const player = dynamic_cast<PlayerModule*>(_selfModule);
    if (!player) {
        LogError("Player Module not found, cannot initialize player animated events");
        return;
    }
    // The platforming controller answers some of the same names, and registers them again after the fight.
    Ref(Owner().GetInChildren<AnimationEventReceiver>())->Clear();
    const Ref equipment = Owner().Get<PlayerEquipItemsVisual>();
    AddAnimatorEvent(kCombo_RegisterDamage, [player, equipment] {
        player->_onComboAttack.Raise();
        if (player->_comboID == ComboID::Gunshot && equipment) equipment->_gun.PlayParticles();
    });
    AddAnimatorEvent(kCombo_RegisterDamage_SecondHit, [player] { player->_onComboAttackSecondHit.Raise(); });
    AddAnimatorEvent(kCombo_Release, [player] { player->_onComboFinished.Raise(); });
    // These two entries only make the sound. The base version adds its own under the same names to
    // move the sword.
    AddSound(Platforming::kSword_Equip, PlayerSounds::Sword_Equip);
    AddSound(Platforming::kSword_Unequip, PlayerSounds::Sword_Unequip);
    AddAnimatorEvent(Platforming::kGun_Equip, [equipment] {
        if (equipment) equipment->_gun.EquipWeapon(true);
    });
    AddAnimatorEvent(Platforming::kGun_Unequip, [equipment] {
        if (equipment) equipment->_gun.EquipWeapon(false);
    });
    AddGrunts<PlayerSounds>();
    // Without a game-over display at the time of enabling, no entry is made for the fall.
    if (_gameOverUI) AddAnimatorEvent(kDead_HitGround, [this] { _gameOverUI->GameOver(); });
    AddAnimatorEvent(kStamina_Consume, [player] {
        Stamina& stamina = player->Stamina();
        // The price follows the attack type held when the clip fires. `BaseAttack` has let the
        // attack start only with more stamina than its cost, so 30 with a cost of 20 leaves 10.
        const float cost = BeatemupGlobalStats::Instance().GetStaminaCostForAttack(player->_attackType);
        stamina.SetCurrentStamina(stamina.CurrentStamina() - cost);
    });
    CombatAnimatorEvents::AddAnimatorEvents();
}

void EnemyCombatAnimatorEvents::AddAnimatorEvents() {
    // The taunt ends in two places at once: the module finishes the action, and the animator's
    // flag is cleared so that the state machine can leave it.
    AddAnimatorEvent(kTaunt_Release, [this] {
        _selfModule->Finish(CombatActions::Taunt);
        Owner().GetInChildren<Animator>()->SetBool(FighterParameters::Taunt, false);
    });
    AddGrunts<EnemySounds>();
    CombatAnimatorEvents::AddAnimatorEvents();
}

}  // namespace Velmora
