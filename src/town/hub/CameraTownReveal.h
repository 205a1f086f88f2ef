#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class DollyTrack;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

class BuildingClickActions;

/// Brings the camera to the view of the whole town, and then lets the buildings be tapped.
class CameraTownReveal final : public Component {
public:
    /// Flies in from the sea.
    void StartBasicTransaction();
    void SetInstantTransaction();

    VELMORA_FIELDS(_townBaseAim, _cameraVirtual, _path, _buildingGlow, _buildingClickActions, _damping, _defaultDamping,
                   _desiredIndex, _initalPathIndex, _secondsToStart, _aproxTimeDamp, _desiredAimSpeed)

private:
    Routine DelayCam(float seconds);
    void PlaceCamera(int pathIndex);
    void HandOver(Vec3 damping);

    Ref<Object> _townBaseAim;
    Ref<VirtualCamera> _cameraVirtual;
    Ref<DollyTrack> _path;
    Ref<Object> _buildingGlow;
    BuildingClickActions* _buildingClickActions = nullptr;
    Vec3 _damping{0};
    Vec3 _defaultDamping{0};
    int _desiredIndex = 0;
    int _initalPathIndex = 2;
    float _secondsToStart = 0;
    /// How long the flight is given.
    float _aproxTimeDamp = 1;
    float _desiredAimSpeed = 1;
};

/// Chooses the reveal: a town that the player has just come to gets the flight, one that she returns to does not.
class TownTransactionHandler final : public Component {
public:
    VELMORA_FIELDS(_townReveal)

private:
    void OnStart() override;

    Ref<CameraTownReveal> _townReveal;
};

}  // namespace Velmora
