#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
class PointerEvents;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class EnemyDifficultyBarUI;
class QuestData;
class QuestInfoPanel;
class QuestSlot;
class ShipScriptableObject;
class TavernUI;
class TutorialOverlayWrapper;

/// The tavern's quest board. It is built once in each visit to a town; every level won opens the next.
class Tavern_QuestSubmenuUI final : public Component {
public:
    VELMORA_FIELDS(_ship, _tavern, _slotTemplate, _questSlotsContainer, _questTableInfo, _mapIcon, _mapBtn, _rewardBtn,
                   _tooltipOffset, _questSlots, _wrapper, _difficultyBar)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SetupEventActions(); }

    void GenerateQuestSlots();
    QuestSlot& AddSlot(QuestData* quest, int index);
    void Select(const QuestSlot& slot);
    void SetIconsData(const QuestSlot& questSlotRef);
    void SetupEventActions();
    Vec3 GetOffsetedPosition(const Object& targetTrigger) const;
    void RewardViewBtnAction();
    void StartSelectedQuest();
    int QuestsCompleted() const;
    const std::vector<QuestData*>& Board() const;

    ShipScriptableObject* _ship = nullptr;
    Ref<TavernUI> _tavern;
    const Template* _slotTemplate = nullptr;
    Ref<Object> _questSlotsContainer;
    Ref<QuestInfoPanel> _questTableInfo;
    /// Marks the level that may open a piece of the map.
    Ref<Image> _mapIcon;
    Ref<PointerEvents> _mapBtn;
    Ref<Button> _rewardBtn;
    Vec2 _tooltipOffset{0};
    std::vector<Ref<QuestSlot>> _questSlots;
    TutorialOverlayWrapper* _wrapper = nullptr;
    Ref<EnemyDifficultyBarUI> _difficultyBar;

    QuestData* _lastSelectedQuestData = nullptr;
};

}  // namespace Velmora
