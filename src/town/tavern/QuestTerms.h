#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class QuestData;

/// Weighs a level's enemies against the captain's equipment.
class EnemyDifficultyBarUI final : public Component {
public:
    /// Does nothing for null.
    void UpdateDificultyFill(const QuestData* currentQuest);

    VELMORA_FIELDS(_vessaDifficultyFill, _enemyDifficultyFill)

private:
    Ref<Image> _vessaDifficultyFill;
    Ref<Image> _enemyDifficultyFill;
};

/// What a level pays, as the quest board and the story panel both show it.
class QuestPayUI final : public Component {
public:
    void Show(const QuestData& quest);

    VELMORA_FIELDS(_goldText, _chestImage, _chests)

private:
    Ref<Label> _goldText;
    Ref<Image> _chestImage;
    /// By `QuestDificulty`.
    std::array<const Sprite*, 3> _chests{};
};

}  // namespace Velmora
