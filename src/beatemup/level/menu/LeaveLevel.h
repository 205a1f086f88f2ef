#pragma once

#include "beatemup/level/rules/QuestManager.h"
#include "foundation/flow/DataSceneManager.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

/// A story level is left for that part of its narration, and any other for `otherwise`.
inline void LeaveLevel(StoryMissionPart part, Scenes otherwise) {
    const ShipModule& ship = ShipModule::Current();
    const bool isStory = ship._storyManager.IsQuestDataForStory(ship._questManager->CurrentQuest);
    StoryMission* const mission = isStory ? ship._storyManager.GetCurrentStoryMission() : nullptr;
    if (mission) mission->_storyMissionPart = part;
    DataSceneManager::Instance()->LoadScene(mission ? Scenes::Story : otherwise);
}

}  // namespace Velmora
