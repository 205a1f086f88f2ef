/*
 * Switches the player between platforming and combat by storing the section in the player module
 * and then bringing her input, animation graph, camera and scripts into line with it. The helpers
 * take no mode as an argument but read it back from the module, so it has to be stored first. Her
 * input changes at once; the rest follows in the same call, or after a landing routine has called
 * ChangeControls again.
 */
#include "beatemup/level/flow/PlayerBeatemupController.h"

#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "beatemup/level/crates/vPushAction.h"
#include "beatemup/level/flow/GameInterfaceConfig.h"
#include "beatemup/level/flow/LevelCameras.h"
#include "beatemup/level/objects/InteractableHandler.h"
#include "beatemup/level/player/v2_5DController_Velmora.h"
#include "beatemup/level/player/v2_5DInput_Velmora.h"
#include "engine/animation/Animator.h"
#include "engine/character/Health.h"
#include "engine/core/Lists.h"
#include "engine/physics/Body.h"
#include "engine/scene/Stage.h"
#include "foundation/base/AnimationNames.h"

namespace Velmora {

void PlayerBeatemupController::OnCreate() {
    _platformingController = Owner().GetInChildren<v2_5DController_Velmora>();
    _platformingInput = Owner().GetInChildren<v2_5DInput_Velmora>();
    _interactableHandler = Owner().GetInChildren<InteractableHandler>();
    _pushAction = Owner().GetInChildren<vPushAction>();
    _combatController = Owner().GetInChildren<PlayerCombatController>();
    _cameraManager = Owner().SceneRoot().GetInChildren<CameraManager>();
}

void PlayerBeatemupController::OnStart() {
    _platformingController->ShowBothWeapons(false);
    _platformingController->_health->_onReceiveDamage.Add(this,
                                                          [this] { _playerModule->_onTakeDamageUIUpdate.Raise(); });
    GameInterfaceConfig::SetGameSection_Beatemup(GameViewSection::Platformer);
}

bool PlayerBeatemupController::IsInPlatforming() const {
    return _playerModule->_gameSection == GameViewSection::Platformer;
}

bool PlayerBeatemupController::IsInCombat() const {
    return _playerModule->_gameSection == GameViewSection::Combat;
}

// Standing on the ground is not enough, because the animator may still be blending or playing a
// jump, fall or landing state when her feet already touch.
bool PlayerBeatemupController::HasPlayerFinishedLanding() const {
    using namespace PlayAnimations;
    constexpr std::array kAirStates{Jump_Standing, Jump_Move, Ascend, Fall, Land_Low, Land_High};
    const v2_5DController_Velmora& motor = *_platformingController;
    return motor.IsGrounded() && !motor.IsJumping() && !motor._animator->IsInTransition() &&
           !Contains(kAirStates, motor._animator->CurrentState().Name());
}

void PlayerBeatemupController::ChangeControls(GameViewSection section) {
    _playerModule->_gameSection = section;
    SetPlatformingControls();
    // Changing graphs would cut her death short, and with it the event that opens the lose view.
    if (_platformingController->IsDead()) return;
    // Only combat waits for the ground; a switch to platforming in mid-air goes straight through.
    // The section is already stored and her input already locked, so just the graph, camera and
    // scripts are late.
    if (IsInCombat() && !_platformingController->IsGrounded()) {
        Start(DelayChangeControls());
        return;
    }

    _platformingController->_animator->SetGraph(IsInPlatforming() ? _platformingAnimator : _combatAnimator);
    if (_cameraManager)
        _cameraManager->SwapToCamera(IsInCombat() ? _cameraManager->_combatCamera : _cameraManager->_normalCamera);
    SetPlatformingScripts();
    SetCombatScripts();
}

Routine PlayerBeatemupController::DelayChangeControls() {
    co_await Until([this] { return HasPlayerFinishedLanding(); });
    // Reads the section again instead of remembering the one first asked for, so if it went back
    // to Platformer during the wait, Platformer is what gets applied.
    ChangeControls(_playerModule->_gameSection);
}

void PlayerBeatemupController::SetPlatformingControls() const {
    _platformingController->_input = 0;
    _platformingController->CancelJump();
    // Multiplying by the up axis keeps the vertical speed and drops the rest, so her run stops
    // while a fall goes on.
    _platformingController->_body->velocity *= kUp;
    _platformingInput->RestrictRotation = _platformingInput->_lockInput = IsInCombat();
    _platformingInput->ActivateAllControls(IsInPlatforming());
}

void PlayerBeatemupController::SetPlatformingScripts() const {
    if (_interactableHandler) _interactableHandler->SetEnabled(IsInPlatforming());
    if (_pushAction) _pushAction->SetEnabled(IsInPlatforming());
}

void PlayerBeatemupController::SetCombatScripts() const {
    if (_combatController) _combatController->SetEnabled(IsInCombat());
    v2_5DController_Velmora& motor = *_platformingController;
    if (IsInCombat() && motor.IsCrouching()) motor.Crouch();
    // ChangeControls has swapped the graph by now, so the events are added with the platforming
    // graph in place.
    if (!IsInCombat()) motor.AddAnimatorEvents();
    // Unlike SetPlatformingControls, this clears the vertical speed too.
    motor._body->velocity = Vec3(0);
    motor.IsInCombat = IsInCombat();
}

}  // namespace Velmora
