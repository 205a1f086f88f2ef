#pragma once

#include "beatemup/level/rules/QuestData.h"
#include "engine/scene/Component.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

/// Chooses the picture behind a narration: the story's very last has one of its own.
class IlustrationSelector final : public Component {
public:
    VELMORA_FIELDS(_normalMissionIlustration, _finalMissionIlustration)

private:
    void OnCreate() override {
        const StoryMission* const mission = ShipModule::Current()._storyManager.GetCurrentStoryMission();
        const bool isFinal = mission && mission->_questData->ID() == QuestIds::STORY_MisfitsIsland &&
                             mission->_storyMissionPart == StoryMissionPart::End;
        (isFinal ? _finalMissionIlustration : _normalMissionIlustration)->SetActive(true);
    }

    Ref<Object> _normalMissionIlustration;
    Ref<Object> _finalMissionIlustration;
};

}  // namespace Velmora
