/*
 * Runs the forge room in answer to the wrapper's events. On loading, the camera gets its live
 * priority and Reveal drives it along its track, while InterpolateTwoTransforms reads the same
 * pathPosition to slide the aim point. The end of the run is raised as onRevealEnd, on which
 * ForgeSubmenu shows its hidden menu again. Leaving stops the run and winds the camera back for
 * the next opening.
 */
#include "items/forge/ForgeSceneController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Time.h"
#include "engine/scene/Stage.h"
#include "foundation/widgets/ScreenFadeManager.h"
#include "items/forge/ForgeWrapper.h"

namespace Velmora {

void InterpolateTwoTransforms::SetPositionToStart() {
    _currentTransform->SetPosition(_startTransform->Position());
}

void InterpolateTwoTransforms::SetPositionToEnd() {
    _currentTransform->SetPosition(_endTransform->Position());
}

void InterpolateTwoTransforms::OnUpdate() {
    if (!MoveAim || !_virtualCamera) return;
    // The track position runs to 2, so half of it is the share of the way: position 1 puts the aim
    // midway. The clamp holds it at the end anchor when the camera steps past 2.
    const float along = std::clamp(_virtualCamera->pathPosition * 0.5f, 0.0f, 1.0f);
    _currentTransform->SetPosition(Lerp(_startTransform->Position(), _endTransform->Position(), along));
}

void ForgeSceneController::OnCreate() {
    _forgeVcam1->pathPosition = 0;
    _currentTimer = 0;
    if (!_forgeWrapper) return;
    _forgeWrapper->onForgeSceneLoaded.Set(this, &ForgeSceneController::OnForgeSceneLoadedAction);
    _forgeWrapper->onCraftButtonPressed.Set(this, &ForgeSceneController::OnCraftAction);
    _forgeWrapper->onForgeSceneLeave.Set(this, &ForgeSceneController::OnSceneLeaveAction);
}

void ForgeSceneController::OnDestroy() {
    if (!_forgeWrapper) return;
    // Cleared so that the wrapper does not call a controller that is gone.
    _forgeWrapper->onForgeSceneLoaded.Clear();
    _forgeWrapper->onCraftButtonPressed.Clear();
    _forgeWrapper->onForgeSceneLeave.Clear();
}

void ForgeSceneController::OnForgeSceneLoadedAction() {
    _forgeVcam1->priority = kLivePriority;
    // Two routines at once would both advance the path position and double the camera's speed.
    _reveal.Stop();
    _reveal = Start(Reveal());
    _interpolateTwoTransforms->MoveAim = true;
    _interpolateTwoTransforms->SetPositionToStart();
    if (ScreenFadeManager* fade = ScreenFadeManager::Instance()) fade->BasicFade(false);
    Global<Stage>().SetActiveScene(kForgeSceneName);
}

Routine ForgeSceneController::Reveal() {
    // Starts from where the camera stands and ends once it is past 2; from 0 at the default speed
    // of 1 that takes about 2 s.
    while (_forgeVcam1->pathPosition <= kTargetCameraPathIndex) {
        _forgeVcam1->pathPosition += Time::Delta() * _trackSpeed;
        co_await NextFrame();
    }
    if (_forgeWrapper) _forgeWrapper->onRevealEnd.Raise();
}

void ForgeSceneController::OnCraftAction() {
    _forgeMeisterAnimator->SetTrigger("Craft");
}

void ForgeSceneController::OnSceneLeaveAction() {
    _reveal.Stop();
    _forgeVcam1->priority = 0;
    // Loading does not reset the position, so without this the next opening would find the camera
    // at its end and skip the run.
    _forgeVcam1->pathPosition = 0;
}

void ForgeSceneController::OnUpdate() {
    // At the default rate of 6 the timer fills in about 6 s, and the first frame that finds it
    // full goes on to the idle.
    if (_currentTimer < _randomIdleRate) {
        _currentTimer += Time::Delta();
        return;
    }
    _currentTimer = 0;
    if (_chanceToPlayIdle > 0) _forgeMeisterAnimator->SetTrigger("Idle");
}

}  // namespace Velmora
