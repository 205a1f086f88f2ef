/*
 * Adapts the character motor to side-on platforming: facing left or right, knockback, weapons in
 * hand and a capsule that changes with the pose. UpdateMotor drives it, while animation events
 * registered in AddAnimatorEvents call back at set moments of the clips to show weapons, resize
 * the capsule, kick crates and play sounds. Two flags shape most of it: IsInCombat holds back the
 * motor's own movement, and _knockbackRunning lasts from HardKnockback until ChangeColliderOnFeet.
 */
#include "beatemup/level/player/v2_5DController_Velmora.h"

#include "beatemup/combat/visuals/EquipItemsVisual.h"
#include "beatemup/level/crates/vPushAction.h"
#include "beatemup/level/player/v2_5DInput_Velmora.h"
#include "beatemup/level/rules/SO_GameOverUI.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "foundation/base/AnimationNames.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {
namespace {

constexpr float kKnockbackImpulse = 75;
constexpr float kKnockbackFade = 0.1f;
constexpr std::string_view kKnockdownTag = "Knockdown";
constexpr float kLyingHeightShare = 0.25f;
constexpr float kPushingHeight = 1.4f;

void Play(PlayerSounds sound) {
    AudioManager::Instance().PlaySound(sound);
}

}  // namespace

using namespace AnimatorStateEvents::Beatemup::Platforming;

void v2_5DController_Velmora::OnCreate() {
    CharacterMotor::OnCreate();
    _flipCharacter = FlipCharacter(Owner());
    _flipCharacter.Flip(Direction::Right);
    _platformingInput = Owner().Get<v2_5DInput_Velmora>();
    _equipItemsUI = Owner().Get<PlayerEquipItemsVisual>();
    _vPushAction = Owner().Get<vPushAction>();
    _animatorEventReceiver = Owner().Get<AnimationEventReceiver>();
    // Every later resize is undone from these copies, so they must be taken before anything lowers
    // the capsule.
    _capsuleCenter_Original = _capsuleCenter;
    _capsuleHeight_Original = _capsuleHeight;
}

void v2_5DController_Velmora::ShowSword(bool showObject) const {
    if (_equipItemsUI) _equipItemsUI->_sword.EquipWeapon(showObject);
}

void v2_5DController_Velmora::ShowGun(bool showObject) const {
    if (_equipItemsUI) _equipItemsUI->_gun.EquipWeapon(showObject);
}

void v2_5DController_Velmora::ShowBothWeapons(bool showWeapons) const {
    ShowSword(showWeapons);
    ShowGun(showWeapons);
}

void v2_5DController_Velmora::HoldFacing(bool isHeld) {
    // Letting go during a fight still leaves the input's rotation restricted, because combat holds
    // it as well.
    _platformingInput->RestrictRotation = isHeld || IsInCombat;
    isHeld ? LockRotation() : UnlockRotation();
}

void v2_5DController_Velmora::UpdateMotor() {
    if (IsInCombat) StopTurning();
    CharacterMotor::UpdateMotor();
    _flipCharacter.UpdateFacingDirection(_input, !_lockRotation);
    // A trap or a fight may cut a clip short of the event that gives her back her feet.
    if (_knockbackRunning && !_animator->IsPlayingTag(kKnockdownTag)) ChangeColliderOnFeet();
    // Does the work of the kick's end event when that event never came: no kick is playing, yet
    // gravity and collision are still off.
    if (_vPushAction && !HasGravityAndCollision() && !_vPushAction->IsKicking()) _vPushAction->KickCrate_End();
}

void v2_5DController_Velmora::FreeMovement() {
    // Together with ApplyRootMotion below, this keeps the motor from moving her during a fight.
    if (!IsInCombat) CharacterMotor::FreeMovement();
}

void v2_5DController_Velmora::ApplyRootMotion(Vec3 movement, Quat turn) {
    if (!IsInCombat) CharacterMotor::ApplyRootMotion(movement, turn);
}

void v2_5DController_Velmora::StrafeVelocity(float strength) {
    constexpr float kResponse = 20;
    if (_lockRotation) return;
    // Forward.x and the sign of her facing multiply to 1 once the body points the way she faces,
    // and to 0 when it is edge-on, so she slows down while turning.
    const float wanted = Owner().Forward().x * SignOf(_flipCharacter._facingDirection) * CurrentSpeed() * strength;
    // Closes part of the gap each frame: with a frame of 0.01 s it is a fifth, so speed builds up
    // smoothly instead of jumping.
    _body->velocity.x = Lerp(_body->velocity.x, wanted, Time::Delta() * kResponse);
}

void v2_5DController_Velmora::TakeDamage(const Damage& damage) {
    // Damage is ignored for the whole knockdown, until she is back on her feet.
    if (!_knockbackRunning) CharacterMotor::TakeDamage(damage);
}

void v2_5DController_Velmora::HardKnockback(Vec3 target) {
    if (_knockbackRunning || IsInCombat || IsDead()) return;
    _platformingInput->ActivateAllControls(false);
    _knockbackRunning = true;

    // Negative when the point is to her right. With her at 2 and the point at 5, dx is -3, so the
    // impulse is -75 and throws her left, away from it. If she faces right, -3 * 1 is below zero
    // and she falls on her back; facing left, she falls forward. At equal positions she is thrown
    // right.
    const float dx = Owner().Position().x - target.x;
    // Clearing her run first makes the throw equally strong whichever way she was moving.
    _body->velocity.x = 0;
    AddImpulse(kRight * (dx < 0 ? -kKnockbackImpulse : kKnockbackImpulse));
    const bool facesThePoint = dx * SignOf(_flipCharacter._facingDirection) < 0;
    _animator->CrossFade(facesThePoint ? PlayAnimations::Fall_Back : PlayAnimations::Fall_Front, kKnockbackFade);
}

void v2_5DController_Velmora::LowerCapsule(float height) {
    _capsuleHeight = height;
    // Half the height keeps the lower end at zero, so she shrinks from the top and stays on the
    // ground. A height of 1.4 puts the centre at 0.7.
    _capsuleCenter.y = height / 2;
}

void v2_5DController_Velmora::RestoreCapsule() {
    _capsuleHeight = _capsuleHeight_Original;
    _capsuleCenter = _capsuleCenter_Original;
}

void v2_5DController_Velmora::OnPushCrateAnimation(bool onEnter) {
    onEnter ? LowerCapsule(kPushingHeight) : RestoreCapsule();
}

void v2_5DController_Velmora::ChangeColliderOnFeet() {
    // If a fight has begun meanwhile, the platforming controls stay off.
    _platformingInput->ActivateAllControls(!IsInCombat);
    _knockbackRunning = false;
    RestoreCapsule();
}

void v2_5DController_Velmora::AddAnimatorEvent(std::string_view eventName, std::function<void()> action) {
    _animatorEventReceiver->Add(eventName, this, std::move(action));
}

void v2_5DController_Velmora::AddAnimatorEvents() {
    // Emptying the receiver first keeps a second call from doubling the handlers, but it also
    // drops whatever else was added before.
    _animatorEventReceiver->Clear();
    if (_vPushAction) {
        AddAnimatorEvent(kKickCrate, [this] { _vPushAction->KickCrate(); });
        AddAnimatorEvent(kKickCrate_End, [this] { _vPushAction->KickCrate_End(); });
    }
    AddAnimatorEvent(kSword_Equip, [this] { ShowSword(true); });
    AddAnimatorEvent(kSword_Unequip, [this] { ShowSword(false); });
    AddAnimatorEvent(kGun_Equip, [this] { ShowGun(true); });
    AddAnimatorEvent(kGun_Unequip, [this] { ShowGun(false); });
    // Taken from the original height and not the current one, so a repeated event does not shrink
    // her further. A capsule of 1.8 becomes 0.45.
    AddAnimatorEvent(kFallOnGround, [this] { LowerCapsule(_capsuleHeight_Original * kLyingHeightShare); });
    AddAnimatorEvent(kGetUpOnFeet, [this] { ChangeColliderOnFeet(); });
    AddAnimatorEvent(kEnterPushCrate, [this] { OnPushCrateAnimation(true); });
    AddAnimatorEvent(kExitPushCrate, [this] { OnPushCrateAnimation(false); });
    // A death in a fight is reported by the fighter's own events.
    AddAnimatorEvent(kDead_HitGround, [this] {
        // Tested when the event fires and not when it is registered, so it goes by whether she is
        // fighting at the moment she hits the ground.
        if (_SO_GameOverUI && !IsInCombat) _SO_GameOverUI->GameOver();
    });
    AddSoundEvents();
}

void v2_5DController_Velmora::AddSoundEvents() {
    // The range leaves out 2, so it gives 0 or 1 and each jump sound is as likely as the other.
    AddAnimatorEvent(kJump_SFX, [] { Play(Random::Range(0, 2) == 0 ? PlayerSounds::Jump_1 : PlayerSounds::Jump_2); });
    AddAnimatorEvent(kLandingHard_SFX, [] { Play(PlayerSounds::Landing_Hard); });
    AddAnimatorEvent(kGrunt_Barrel_SFX, [] { Play(PlayerSounds::Grunt_Barrel); });
    AddAnimatorEvent(kOpenChest_SFX, [] { Play(PlayerSounds::OpenChest); });
    AddAnimatorEvent(kTakeDamage_SFX, [this] {
        // A deadly hit stays silent here, which leaves the moment to the death sound.
        if (!IsDead()) Play(PlayerSounds::Hit_1);
    });
    AddAnimatorEvent(kDead_SFX, [] { Play(PlayerSounds::Dead); });
}

}  // namespace Velmora
