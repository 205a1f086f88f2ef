#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Label;
}  // namespace Velmora::Engine

namespace Velmora {

class QuestData;
class QuestPayUI;

/// The details of the level chosen on the quest board.
class QuestInfoPanel final : public Component {
public:
    void UpdateVisuals();
    /// Opens the current quest's level.
    void LoadLevel();

    VELMORA_FIELDS(_startButton, _questName, _questDescription, _questReward)

    Ref<Button> _startButton;
    const QuestData* _questData = nullptr;

private:
    Ref<Label> _questName;
    Ref<Label> _questDescription;
    Ref<QuestPayUI> _questReward;
};

}  // namespace Velmora
