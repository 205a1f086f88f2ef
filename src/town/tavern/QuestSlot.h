#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Image;
class Sprite;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class QuestData;

/// One level's notice on the quest board.
class QuestSlot final : public Component {
public:
    /// Set `IsQuestAccessible` first.
    void SetQuestData(QuestData* questData, bool completed);
    /// Takes the art of that place on the board.
    void SetIcon(int index);

    VELMORA_FIELDS(_selfButton, _normalQuest, _pressedQuest, _questNormal, _questPressed, _questLocked, _checkMark)

    QuestData* _questData = nullptr;
    bool IsQuestAccessible = false;
    Ref<Toggle> _selfButton;

private:
    Ref<Image> _normalQuest;
    /// The toggle's mark: it covers the other picture while the slot is chosen.
    Ref<Image> _pressedQuest;
    std::vector<const Sprite*> _questNormal;
    std::vector<const Sprite*> _questPressed;
    const Sprite* _questLocked = nullptr;
    Ref<Object> _checkMark;
};

}  // namespace Velmora
