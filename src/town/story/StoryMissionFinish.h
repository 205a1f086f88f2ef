#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "town/rules/StoryManager.h"

namespace Velmora {

class ShipScriptableObject;

/// A trigger in a level that finishes a chapter and returns to the town, with no narration and no journal page.
class StoryMissionFinish final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS(_ship, _currentChapter)

private:
    ShipScriptableObject* _ship = nullptr;
    StoryProgression _currentChapter = StoryProgression::Chapter1;
};

}  // namespace Velmora
