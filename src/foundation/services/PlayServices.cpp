/*
 * Passes the game's achievement reports to a service that works on local data. One component in
 * each game is the instance; the static reports go through it to the service, which is opened on
 * first use from the catalogue and a file in the data folder. The requests to show a window only
 * raise events, and the listeners do the rest.
 */
#include "foundation/services/PlayServices.h"

#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Globals.h"
#include "engine/platform/Device.h"
#include "engine/scene/Object.h"

namespace Velmora {
namespace {

const PerGame<Ref<PlayServices>> kInstance;

// `IncrementAchievementResources` reads this with `at`, which throws for a good without an entry,
// so a new good needs one here.
const std::map<ResourceType, AchievementId> kResourceAchivements = {
    {ResourceType::Wood, achievement_timber_trader}, {ResourceType::Wheat, achievement_wheat_trader},
    {ResourceType::Fruit, achievement_fruit_trader}, {ResourceType::Cloth, achievement_cloth_trader},
    {ResourceType::Iron, achievement_iron_trader},   {ResourceType::Sugar, achievement_sugarcane_trader},
    {ResourceType::Tools, achievement_tools_trader}, {ResourceType::Rope, achievement_rope_trader},
    {ResourceType::Honey, achievement_honey_trader}, {ResourceType::Gems, achievement_gem_trader},
};

}  // namespace

PlayServices* PlayServices::Instance() {
    return *kInstance;
}

// The first component becomes the instance and outlasts its scene. A later copy finds the instance
// taken and destroys its own object.
void PlayServices::OnCreate() {
    Owner().KeepAcrossScenes();
    if (Instance())
        Owner().Destroy();
    else
        *kInstance = this;
}

AchievementService& PlayServices::Service() {
    if (!_service)
        _service = OpenLocalAchievements(_catalogue->_achievements, Device::DataFolder() / "achievements.json");
    return *_service;
}

// Does not open the service: if nothing has used it yet, there is no progress to store.
void PlayServices::Flush() {
    if (_service) _service->Flush();
}

void PlayServices::UnlockAchievement(AchievementId id) {
    if (Instance()) Instance()->Service().Unlock(EnumName(id));
}

void PlayServices::IncrementAchivement(AchievementId id, int steps) {
    if (Instance()) Instance()->Service().Increment(EnumName(id), steps);
}

void PlayServices::IncrementAchievementResources(ResourceType type, int amount) {
    if (type != ResourceType::None) IncrementAchivement(kResourceAchivements.at(type), amount);
}

void PlayServices::RevealAchievement(AchievementId id) {
    if (Instance()) Instance()->Service().Reveal(EnumName(id));
}

void PlayServices::ShowAchievementUI() {
    if (Instance()) Instance()->_onShowAchievements.Raise();
}

void PlayServices::ShowLeaderboardUI() {
    if (Instance()) Instance()->_onShowLeaderboards.Raise();
}

bool PlayServices::ShowsRecords() {
    const PlayServices* services = Instance();
    return services && services->_records && services->_records->IsActiveInScene();
}

}  // namespace Velmora
