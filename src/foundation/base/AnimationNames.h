/*
 * Gives identifiers to the texts by which code addresses states, parameters and events, so that a
 * mistyped identifier stops the build, while a text that differs from the content does not. The
 * groups run from states through parameters to events, with one parrot parameter at the end. Each
 * text has to match its counterpart in the content letter for letter, case and underscores
 * included; the identifier is free to differ, and several do. Some texts occur in more than one
 * group, so it is the namespace that tells which use is meant.
 */
#pragma once

#include <array>
#include <string_view>

// The names that the code shares with the state machines and clips in content/animations/.
namespace Velmora {

/// States, and the one clip and the one tag that are named alongside them.
namespace PlayAnimations {
// Identifier and text part ways here: code says Jump_Standing, the content is asked for "Jump".
// Renaming the identifier leaves the content untouched, but changing the text needs the same
// change there.
inline constexpr std::string_view Jump_Standing = "Jump";
inline constexpr std::string_view Jump_Move = "JumpMove";
inline constexpr std::string_view Ascend = "Ascend";
inline constexpr std::string_view Fall = "Fall";
inline constexpr std::string_view Land_Low = "LandLow";
inline constexpr std::string_view Land_High = "LandHigh";
inline constexpr std::string_view Interactable_MeleeAttack = "Interactable_MeleeAttack";
// The word order is turned round and the second word starts with a small letter: Fall_Back is
// "Back_fall", Fall_Front is "Front_fall".
inline constexpr std::string_view Fall_Back = "Back_fall";
inline constexpr std::string_view Fall_Front = "Front_fall";
inline constexpr std::string_view KickCrate_Start = "KickCrate_Start";
// The text leaves out the "And" of the identifier, and the next one also shortens "Continue" to
// "Cont".
inline constexpr std::string_view JumpAndKickCrate_Start = "Jump_KickCrate_Start";
inline constexpr std::string_view JumpAndKickCrate_Continue = "Jump_KickCrate_Cont";
// The platforming event kKickCrate_End has this same text. They are separate constants, so a
// change to one does not reach the other.
inline constexpr std::string_view KickCrate_End = "KickCrate_End";
// BeatemupAnimatorParameters has a TakeDamage with the same text. Both are plain string views, so
// the compiler cannot notice when one is used in place of the other; the namespace at the point of
// use is what keeps them apart.
inline constexpr std::string_view TakeDamage = "TakeDamage";
inline constexpr std::string_view Chest_Open = "OpenChest";
inline constexpr std::string_view Push = "PushObject";
inline constexpr std::string_view Pull = "PullObject";
// In these four the text puts the verb first: Push_Enter is "EnterPush", Pull_Exit is "ExitPull".
inline constexpr std::string_view Push_Enter = "EnterPush";
inline constexpr std::string_view Push_Exit = "ExitPush";
inline constexpr std::string_view Pull_Enter = "EnterPull";
inline constexpr std::string_view Pull_Exit = "ExitPull";
inline constexpr std::string_view Dead = "Dead";
inline constexpr std::string_view SpringTrapUpAndGoDown = "SpringTrapUpAndGoDown";
// Tags::PathWorldMap holds the same text as an object tag; neither constant follows a change to
// the other.
inline constexpr std::string_view PathWorldMap = "PathWorldMap";
inline constexpr std::string_view Combat_Start = "Combat_Start";
inline constexpr std::string_view Combat_Pause = "Combat_Pause";
/// In the order of `AttackPosition`: legs, torso, head.
inline constexpr std::array<std::string_view, 3> Combat_Death{"Combat_Death_Legs", "Combat_Death_Body",
                                                              "Combat_Death_Head"};
}  // namespace PlayAnimations

/// Parameters of the fighters' and the captain's state machines.
namespace BeatemupAnimatorParameters {
// A string view carries no type, so nothing here tells whether a parameter is a bool, a number or
// a trigger. Look it up in the state machine before choosing the call that sets it.
inline constexpr std::string_view InputHorizontal = "InputHorizontal";
inline constexpr std::string_view InputVertical = "InputVertical";
inline constexpr std::string_view InputMagnitude = "InputMagnitude";
inline constexpr std::string_view TurnOnSpotDirection = "TurnOnSpotDirection";
inline constexpr std::string_view ActionState = "ActionState";
// The only text of this group that is not its identifier: it begins with a small i, unlike
// "IsGrounded" and its neighbours. Comparison of string views is case-sensitive, so "IsDead" would
// be a different name.
inline constexpr std::string_view IsDead = "isDead";
inline constexpr std::string_view IsGrounded = "IsGrounded";
inline constexpr std::string_view IsCrouched = "IsCrouched";
inline constexpr std::string_view IsStrafing = "IsStrafing";
inline constexpr std::string_view GroundDistance = "GroundDistance";
inline constexpr std::string_view VerticalVelocity = "VerticalVelocity";
inline constexpr std::string_view MoveSet_ID = "MoveSet_ID";
inline constexpr std::string_view IdleRandom = "IdleRandom";
inline constexpr std::string_view IdleRandomTrigger = "IdleRandomTrigger";
inline constexpr std::string_view RandomAttack = "RandomAttack";
inline constexpr std::string_view ResetState = "ResetState";
inline constexpr std::string_view Reset_InteractableMelee = "Reset_InteractableMelee";
inline constexpr std::string_view Reset_InteractableRanged = "Reset_InteractableRanged";
inline constexpr std::string_view AttackType = "AttackType";
inline constexpr std::string_view AttackPosition = "AttackPosition";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view ParryHold = "ParryHold";
inline constexpr std::string_view Parry = "Parry";
inline constexpr std::string_view Blocked = "Blocked";
inline constexpr std::string_view ComboAttack = "ComboAttack";
// A parameter of its own beside ComboAttack, as TauntID is beside Taunt. The shorter text is the
// beginning of the longer, so names have to be compared whole.
inline constexpr std::string_view ComboAttackID = "ComboAttackID";
inline constexpr std::string_view TakeDamage = "TakeDamage";
inline constexpr std::string_view TakeDamageCombo = "TakeDamageCombo";
inline constexpr std::string_view TakeDamage_Reset = "TakeDamage_Reset";
inline constexpr std::string_view IsStunned = "IsStunned";
inline constexpr std::string_view State = "State";
inline constexpr std::string_view CombatStarted = "CombatStarted";
inline constexpr std::string_view CombatEnded = "CombatEnded";
inline constexpr std::string_view Critical_FirstHit = "Critical_FirstHit";
inline constexpr std::string_view Critical_SecondHit = "Critical_SecondHit";
inline constexpr std::string_view Taunt = "Taunt";
inline constexpr std::string_view TauntID = "TauntID";
inline constexpr std::string_view Slash_SpeedMultiplier = "Slash_SpeedMultiplier";
inline constexpr std::string_view Thrust_SpeedMultiplier = "Thrust_SpeedMultiplier";
inline constexpr std::string_view ThrustWithStep_SpeedMultiplier = "ThrustWithStep_SpeedMultiplier";
inline constexpr std::string_view MoveInFightingArea = "MoveInFightingArea";
inline constexpr std::string_view CheerEnemy = "CheerEnemy";
inline constexpr std::string_view CheerEnemyAnimation = "CheerEnemyAnimation";
inline constexpr std::string_view JeerPlayer = "JeerPlayer";
inline constexpr std::string_view JeerPlayerAnimation = "JeerPlayerAnimation";
}  // namespace BeatemupAnimatorParameters

/// Events sent while running, jumping and using things.
namespace AnimatorStateEvents::Beatemup::Platforming {
// In this group the leading k belongs to the identifier alone: the event's text is "KickCrate".
inline constexpr std::string_view kKickCrate = "KickCrate";
inline constexpr std::string_view kKickCrate_End = "KickCrate_End";
inline constexpr std::string_view kSword_Equip = "Sword_Equip";
inline constexpr std::string_view kSword_Unequip = "Sword_Unequip";
inline constexpr std::string_view kGun_Equip = "Gun_Equip";
inline constexpr std::string_view kGun_Unequip = "Gun_Unequip";
// The Combat group declares the same identifier with the same text. A comparison by text therefore
// matches with either constant, and if the event is ever renamed, both need the new text.
inline constexpr std::string_view kDead_HitGround = "DeadHitGround";
// This text and the next keep only the end of their identifiers, "OnGround" and "OnFeet", whereas
// the two push events after them gain an "On" in front.
inline constexpr std::string_view kFallOnGround = "OnGround";
inline constexpr std::string_view kGetUpOnFeet = "OnFeet";
inline constexpr std::string_view kEnterPushCrate = "OnEnterPushCrate";
inline constexpr std::string_view kExitPushCrate = "OnExitPushCrate";
inline constexpr std::string_view kJump_SFX = "Jump_SFX";
inline constexpr std::string_view kLandingHard_SFX = "LandingHard_SFX";
inline constexpr std::string_view kGunshot_SFX = "Gunshot_SFX";
inline constexpr std::string_view kGrunt_Barrel_SFX = "Grunt_Barrel_SFX";
inline constexpr std::string_view kOpenChest_SFX = "OpenChest_SFX";
inline constexpr std::string_view kTakeDamage_SFX = "TakeDamage_SFX";
inline constexpr std::string_view kDead_SFX = "Dead_SFX";
}  // namespace AnimatorStateEvents::Beatemup::Platforming

/// Events that time a sword fight.
namespace AnimatorStateEvents::Beatemup::Combat {
inline constexpr std::string_view kBlockableFrames_Release = "BlockableFrames_Release";
inline constexpr std::string_view kAttack_Release = "Attack_Release";
inline constexpr std::string_view kParry_Release = "Parry_Release";
inline constexpr std::string_view kParryHold_Release = "kParryHold_Release";
inline constexpr std::string_view kBlocked_Release = "Blocked_Release";
inline constexpr std::string_view kTakeDamage_Release = "TakeDamage_Release";
inline constexpr std::string_view kDead_HitGround = "DeadHitGround";
inline constexpr std::string_view kTaunt_Release = "Taunt_Release";
inline constexpr std::string_view kSword_StartSound_Slash = "Sword_StartSound_Slash";
inline constexpr std::string_view kSword_StartSound_Thrust = "Sword_StartSound_Thrust";
inline constexpr std::string_view kSword_StartSound_ThrustWithStep = "Sword_StartSound_ThrustWithStep";
inline constexpr std::string_view kEnableSwordsClash = "EnableSwordsClash";
inline constexpr std::string_view kCancelAttackFrames = "CancelAttackFrames";
inline constexpr std::string_view kParryTarget_FX = "ParryTarget_FX";
inline constexpr std::string_view kGrunt_Block_SFX = "Grunt_Block_SFX";
inline constexpr std::string_view kGrunt_Slash_SFX = "Grunt_Slash_SFX";
inline constexpr std::string_view kGrunt_Thrust_SFX = "Grunt_Thrust_SFX";
inline constexpr std::string_view kGrunt_ThrustWithStep_SFX = "Grunt_ThrustWithStep_SFX";
// The number is written with two digits, so a text put together from a counter needs the leading
// zero: 1 becomes "01".
inline constexpr std::string_view kGrunt_Taunt_01_SFX = "Grunt_Taunt_01_SFX";
inline constexpr std::string_view kGrunt_Taunt_02_SFX = "Grunt_Taunt_02_SFX";
// The next text begins with the whole of this one. A test for the beginning alone would take the
// second hit for this event.
inline constexpr std::string_view kCombo_RegisterDamage = "Combo_RegisterDamage";
inline constexpr std::string_view kCombo_RegisterDamage_SecondHit = "Combo_RegisterDamage_SecondHit";
inline constexpr std::string_view kCombo_GunShot_Equip = "Combo_GunShot_Equip";
inline constexpr std::string_view kCombo_GunShot_Unequip = "Combo_GunShot_Unequip";
inline constexpr std::string_view kCombo_Release = "Combo_Release";
inline constexpr std::string_view kStamina_Consume = "Stamina_Consume";
inline constexpr std::string_view kDeadChangeTarget = "DeadChangeTarget";
}  // namespace AnimatorStateEvents::Beatemup::Combat

/// The parrot in the captain's quarters.
namespace AnimatorParameters::Parrot {
// A parameter, not an event, hence a namespace apart from AnimatorStateEvents.
inline constexpr std::string_view CaptainsQuarters_Fly = "CaptainsQuarters_Fly";
}  // namespace AnimatorParameters::Parrot

}  // namespace Velmora
