/*
 * Moves the town camera to its resting view and then opens the buildings to taps. At start,
 * TownTransactionHandler picks a timed flight along the track or an immediate cut. Both place the
 * camera through PlaceCamera and end in HandOver, which comes last because it turns interaction
 * on.
 */
#include "town/hub/CameraTownReveal.h"

#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "foundation/flow/DataSceneManager.h"
#include "town/hub/CameraMovingAim.h"
#include "town/rules/BuildingClickActions.h"

namespace Velmora {

void CameraTownReveal::StartBasicTransaction() {
    PlaceCamera(_initalPathIndex);
    CameraMovingAim::ChangeAimMovementSpeed(_desiredAimSpeed);
    Start(DelayCam(_secondsToStart));
}

void CameraTownReveal::SetInstantTransaction() {
    PlaceCamera(_desiredIndex);
    HandOver(Vec3(1));
}

Routine CameraTownReveal::DelayCam(float seconds) {
    co_await Seconds(seconds);
    _cameraVirtual->pathPosition = static_cast<float>(_desiredIndex);
    _cameraVirtual->damping = _damping;
    // This is a fixed wait, not a test for arrival: with too small an _aproxTimeDamp, taps are
    // accepted while the camera is still under way.
    co_await Seconds(_aproxTimeDamp);
    HandOver(_defaultDamping);
}

void CameraTownReveal::PlaceCamera(int pathIndex) {
    CameraMovingAim::ChangeAim(_townBaseAim);
    _cameraVirtual->track = _path;
    _cameraVirtual->pathPosition = static_cast<float>(pathIndex);
    _cameraVirtual->Snap();
}

void CameraTownReveal::HandOver(Vec3 damping) {
    _buildingGlow->SetActive(true);
    _cameraVirtual->damping = damping;
    _buildingClickActions->SetCanInteract(true);
}

void TownTransactionHandler::OnStart() {
    const DataSceneManager* scenes = DataSceneManager::Instance();
    // Without a scene manager the player counts as newly arrived, and the null test comes first to
    // guard the reads after it.
    const bool hasArrived = !scenes || scenes->_beatemupScene == QuestIds::STORY_Intro ||
                            scenes->_previousScene == Scenes::Login || scenes->_previousScene == Scenes::World;
    if (hasArrived)
        _townReveal->StartBasicTransaction();
    else
        _townReveal->SetInstantTransaction();
}

}  // namespace Velmora
