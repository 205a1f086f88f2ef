/*
 * Limits the clouds by passing ids through a queue: making a cloud takes an id, and a cloud that
 * reports reaching the edge gives it back and schedules a replacement. Creation happens in
 * routines that wait first, so free ids and the permission to spawn are checked after the wait.
 * The wind is shared: a new cloud is given the current one, and each change is pushed to the
 * living clouds. Every scene load shows or freezes them all, depending on whether the map is
 * loaded.
 */
#include "worldmap/ambience/CloudsManager.h"

#include "engine/platform/Random.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"

namespace Velmora {
namespace {

constexpr float kMediumCloudOffsetOnY = 0.2f;
constexpr float kBigCloudOffsetOnY = 0.4f;
// One entry is drawn, so the repeats are weights: small and medium two in five each, big one in
// five.
constexpr std::array kSizeDraws{CloudSize::Small, CloudSize::Small, CloudSize::Medium, CloudSize::Medium,
                                CloudSize::Big};

float Draw(const ResultConstraint& range) {
    return Random::Range(range._minValue, range._maxValue);
}

float GetCloudOffsetOnYAxis(CloudSize size) {
    if (size == CloudSize::Big) return kBigCloudOffsetOnY;
    return size == CloudSize::Medium ? kMediumCloudOffsetOnY : 0;
}

}  // namespace

void CloudsManager::OnCreate() {
    // An instance already registered wins: the newcomer goes before it subscribes to scene loads
    // or fills a queue.
    if (*instance) {
        SetEnabled(false);
        Owner().Destroy();
        return;
    }
    *instance = this;
    Owner().KeepAcrossScenes();
    Global<Stage>().onSceneLoaded.Add(this, &CloudsManager::SceneLoaded);
    InitializeIdsQueue();
    _allowCloudInstantiation = true;
}

void CloudsManager::OnStart() {
    _cloudDirection = {Draw(cloudDirection), Draw(cloudDirection)};
    InstantiateMiddleClouds();
    Start(InstantiateOriginClouds());
    Start(ChangeCloudsDirection());
}

void CloudsManager::InitializeIdsQueue() {
    for (int id = 0; id < _maxClouds; ++id) _cloudIds.push(id);
}

void CloudsManager::InstantiateMiddleClouds() {
    for (int i = 0; i < _middleClouds; ++i) Start(InstantiateCloud(kNoWaitTime));
}

Routine CloudsManager::InstantiateOriginClouds() {
    // With 10 clouds in all and 4 in the middle, six more follow here, each wait beginning only
    // when the one before is over.
    for (int i = _middleClouds; i < _maxClouds; ++i) co_await InstantiateCloud(Draw(cloudWaitTime));
}

Routine CloudsManager::ChangeCloudsDirection() {
    while (true) {
        co_await Seconds(Draw(directionChangeWaitTime));
        _cloudDirection += Vec2{Draw(changeDirectionOffset), Draw(changeDirectionOffset)};
        // With x first, the angle is measured from the z axis: a wind of (0, 1) gives 0 degrees,
        // (1, 0) gives 90.
        _pointsParent->SetRotation(AngleAxis(glm::degrees(std::atan2(_cloudDirection.x, _cloudDirection.y)), kUp));
        for (const auto& [id, cloud] : _instantiatedClouds) cloud->SetDirection(_cloudDirection);
    }
}

Routine CloudsManager::InstantiateCloud(float waitTime) {
    co_await Seconds(waitTime);
    if (_cloudIds.empty() || !_allowCloudInstantiation) co_return;

    const CloudSize size = Random::Pick(kSizeDraws);
    Object& object = Instantiate(_cloudTemplate, &Owner());
    // The drawn point has height 0, so the object's own height and the offset for its size are
    // added here.
    object.SetPosition(DrawSpawnPoint() + kUp * (object.Position().y + GetCloudOffsetOnYAxis(size)));
    const Ref<CloudController> cloud = object.Get<CloudController>();
    cloud->_id = _cloudIds.front();
    _cloudIds.pop();
    cloud->_speed = _speed;
    cloud->_size = size;
    cloud->SetCloudMovement(true);
    cloud->SetDirection(_cloudDirection);
    cloud->SetSprite(GetRandomSpriteBasedOnSize(size));
    cloud->onReached.Set(this, &CloudsManager::OnCloudReachedLimit);
    _instantiatedClouds[cloud->_id] = cloud;
}

Vec3 CloudsManager::DrawSpawnPoint() const {
    const Vec3 shared = _instatiatePoints[1]->Position();
    const Vec3 far = _instatiatePoints[Random::Range(0, 2) == 0 ? 0 : 2]->Position();
    return {Random::Range(shared.x, far.x), 0, Random::Range(shared.z, far.z)};
}

const Sprite* CloudsManager::GetRandomSpriteBasedOnSize(CloudSize size) const {
    if (size == CloudSize::Big) return Random::Pick(bigCloudsImages);
    return Random::Pick(size == CloudSize::Medium ? mediumCloudsImages : smallCloudsImages);
}

void CloudsManager::OnCloudReachedLimit(int cloudId) {
    // The id joins the back of the queue before the replacement starts, so that routine has one to
    // take even after the shortest wait.
    _cloudIds.push(cloudId);
    _instantiatedClouds.at(cloudId)->Owner().Destroy();
    _instantiatedClouds.erase(cloudId);
    Start(InstantiateCloud(Draw(cloudWaitTime)));
}

void CloudsManager::SceneLoaded() {
    // Not the name of the scene that has just come: that may be an overlay on top of the map.
    EnableAndActivateCloudsMovement(Global<Stage>().IsLoaded(kWorldMapSceneRef));
}

void CloudsManager::EnableAndActivateCloudsMovement(bool activate) {
    _allowCloudInstantiation = activate;
    for (const auto& [id, cloud] : _instantiatedClouds) {
        cloud->SetCloudMovement(activate);
        cloud->Owner().SetActive(activate);
    }
}

}  // namespace Velmora
