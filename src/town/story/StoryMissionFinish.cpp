/*
 * Finishes the configured chapter when the player enters the trigger, and saves before it loads
 * the town; other colliders are ignored.
 */
#include "town/story/StoryMissionFinish.h"

#include "foundation/base/Tags.h"
#include "foundation/flow/DataSceneManager.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void StoryMissionFinish::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(Tags::Player)) return;
    _ship->module._storyManager.CompleteMission(_currentChapter);
    ShipModule::SaveData();
    DataSceneManager::Instance()->LoadScene(Scenes::Town);
}

}  // namespace Velmora
