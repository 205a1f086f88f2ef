/*
 * Drives the shared town camera by setting a track and a position on the virtual camera, and shows
 * the building glow according to the hub's interact state.
 */
#include "town/hub/CameraControllerElements.h"

#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "town/hub/CameraMovingAim.h"
#include "town/rules/BuildingClickActions.h"

namespace Velmora {

void CameraControllerElements::OnEnable() {
    _buildingClickActions->onInteractStateChange.Add(this, &CameraControllerElements::ChangeGlowState);
}

void CameraControllerElements::OnDisable() {
    _buildingClickActions->onInteractStateChange.Remove(this);
}

void CameraControllerElements::Ride(DollyTrack* track, int pathIndex) {
    if (track) _virtualCamera->track = track;
    _virtualCamera->pathPosition = static_cast<float>(pathIndex);
}

void CameraControllerElements::ReturnToTown(DollyTrack* track) {
    // With a null track the camera leaves a close-up along its current track, since position 2 is
    // the town end of each.
    Ride(track, kTownView);
    CameraMovingAim::ChangeAim(_transformPathData._baseTownAim);
    _buildingClickActions->SetCanInteract(true);
}

void CameraControllerElements::ChangeGlowState() {
    if (_glowBuildings) _glowBuildings->SetActive(_buildingClickActions->CanInteract());
}

}  // namespace Velmora
