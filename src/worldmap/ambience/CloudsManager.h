#pragma once

#include <array>
#include <map>
#include <queue>
#include <vector>

#include "engine/core/Globals.h"
#include "foundation/base/Stats.h"
#include "worldmap/ambience/CloudController.h"

namespace Velmora::Engine {
class Template;
}

namespace Velmora {

/// Keeps clouds drifting over the chart under a slowly turning wind. It outlasts the map's scene, so the sky is as
/// it was when the player comes back.
class CloudsManager final : public Component {
public:
    VELMORA_FIELDS(_maxClouds, _middleClouds, _speed, _pointsParent, _instatiatePoints, _cloudTemplate, bigCloudsImages,
                   mediumCloudsImages, smallCloudsImages, cloudDirection, changeDirectionOffset,
                   directionChangeWaitTime, cloudWaitTime)

private:
    static constexpr float kNoWaitTime = 0;
    static constexpr std::string_view kWorldMapSceneRef = "World Map";

    void OnCreate() override;
    void OnStart() override;
    void InitializeIdsQueue();
    void InstantiateMiddleClouds();
    Routine InstantiateOriginClouds();
    Routine ChangeCloudsDirection();
    Routine InstantiateCloud(float waitTime);
    Vec3 DrawSpawnPoint() const;
    void SceneLoaded();
    void EnableAndActivateCloudsMovement(bool activate);
    void OnCloudReachedLimit(int cloudId);
    const Sprite* GetRandomSpriteBasedOnSize(CloudSize size) const;

    static inline const PerGame<Ref<CloudsManager>> instance;

    int _maxClouds = 0;
    /// How many are there from the start.
    int _middleClouds = 0;
    float _speed = 0;
    /// Turns with the wind, so that clouds gather upwind.
    Ref<Object> _pointsParent;
    /// A cloud appears in the box between the middle corner and one of the other two.
    std::array<Ref<Object>, 3> _instatiatePoints;
    const Template* _cloudTemplate = nullptr;
    std::vector<const Sprite*> bigCloudsImages;
    std::vector<const Sprite*> mediumCloudsImages;
    std::vector<const Sprite*> smallCloudsImages;
    /// The range of each component of the first wind, and of each change to it.
    ResultConstraint cloudDirection;
    ResultConstraint changeDirectionOffset;
    ResultConstraint directionChangeWaitTime;
    ResultConstraint cloudWaitTime;

    Vec2 _cloudDirection{0};
    std::queue<int> _cloudIds;
    std::map<int, Ref<CloudController>> _instantiatedClouds;
    bool _allowCloudInstantiation = false;
};

}  // namespace Velmora
