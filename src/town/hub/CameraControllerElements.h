#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Camera;
class DollyTrack;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

class BuildingClickActions;

/// What the town's camera can look at.
struct TransformPathClass {
    VELMORA_FIELDS(_baseTownAim, _marketAim, _tavernAim, _dockAim, _npcQuestAim, _shipBaseAim, _aestheticSailColorAim,
                   _aestheticSailCrestAim, _aestheticHullColorAim, _aestheticFigureheadAim, _aesthetiRailingAim,
                   _upgradesSailAim, _upgradesCannonsAim, _upgradesHullAim, _upgradesHoldAim, _upgradesCrowNestAim)

    Ref<Object> _baseTownAim, _marketAim, _tavernAim, _dockAim, _npcQuestAim, _shipBaseAim;
    Ref<Object> _aestheticSailColorAim, _aestheticSailCrestAim, _aestheticHullColorAim, _aestheticFigureheadAim,
        _aesthetiRailingAim;
    Ref<Object> _upgradesSailAim, _upgradesCannonsAim, _upgradesHullAim, _upgradesHoldAim, _upgradesCrowNestAim;
};

/// The tracks that it rides. Each leads from its close-up to the view of the whole town.
struct DollyPathClass {
    VELMORA_FIELDS(_reavelPath, _tavernPath, _marketPath, _dockPath, _npcQuestPath, _shipBasePath,
                   _aestheticSailColorTrack, _aestheticSailCrestTrack, _aestheticHullColorTrack,
                   _aestheticFigureheadTrack, _aestheticRailingTrack, _upgradescSailTrack, _upgradescCannonsTrack,
                   _upgradescHullTrack, _upgradescHoldTrack, _upgradescCrowNestTrack)

    Ref<DollyTrack> _reavelPath, _tavernPath, _marketPath, _dockPath, _npcQuestPath, _shipBasePath;
    Ref<DollyTrack> _aestheticSailColorTrack, _aestheticSailCrestTrack, _aestheticHullColorTrack,
        _aestheticFigureheadTrack, _aestheticRailingTrack;
    Ref<DollyTrack> _upgradescSailTrack, _upgradescCannonsTrack, _upgradescHullTrack, _upgradescHoldTrack,
        _upgradescCrowNestTrack;
};

/// The anchors of the free look around the ship.
struct ShipPathClass {
    VELMORA_FIELDS(_freeCamPivot, _freeLookDefaultCamPos)

    Ref<Object> _freeCamPivot;
    Ref<Object> _freeLookDefaultCamPos;
};

/// The camera rig that all the town's screens share.
class CameraControllerElements final : public Component {
public:
    /// The two ends of every track.
    static constexpr int kCloseUp = 0;
    static constexpr int kTownView = 2;

    /// Sends the camera to a position on a track; with null, on the track that it is on.
    void Ride(DollyTrack* track, int pathIndex);
    /// What a screen does as the player leaves it: the camera draws back, and the buildings can be tapped again.
    void ReturnToTown(DollyTrack* track);
    void ChangeGlowState();

    VELMORA_FIELDS(_buildingClickActions, _virtualCamera, _mainCamera, _dollyPathData, _transformPathData,
                   _shipPathData, _glowBuildings)
    VELMORA_HANDLERS(DrawBack)

    BuildingClickActions* _buildingClickActions = nullptr;
    Ref<VirtualCamera> _virtualCamera;
    Ref<Camera> _mainCamera;
    DollyPathClass _dollyPathData;
    TransformPathClass _transformPathData;
    ShipPathClass _shipPathData;

private:
    void OnEnable() override;
    void OnDisable() override;
    void DrawBack() { ReturnToTown(nullptr); }

    Ref<Object> _glowBuildings;
};

}  // namespace Velmora
