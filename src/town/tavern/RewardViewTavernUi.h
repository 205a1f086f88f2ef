#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Sprite;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class QuestData;

/// Lists what a level could give that the player does not have yet.
class RewardViewTavernUi final : public Component {
public:
    /// Shows the preview.
    void Load(const QuestData& questData);

    VELMORA_FIELDS(_contentItems, _contentAesthetics, _contentOthers, _noItemsRewards, _noAeshteicsRewards,
                   _noOtherPanel, _itemSlotTemplate, _aestheticSlotTemplate, _rareFrame, _epicFrame)

private:
    void Clear();
    void LoadItems(const QuestData& questData);
    void LoadAesthetics(const QuestData& questData);
    void LoadOthers(const QuestData& questData);

    Ref<Object> _contentItems, _contentAesthetics, _contentOthers;
    Ref<Object> _noItemsRewards, _noAeshteicsRewards, _noOtherPanel;
    const Template* _itemSlotTemplate = nullptr;
    const Template* _aestheticSlotTemplate = nullptr;
    const Sprite* _rareFrame = nullptr;
    const Sprite* _epicFrame = nullptr;
};

}  // namespace Velmora
