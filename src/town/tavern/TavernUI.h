#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
class Sprite;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraControllerElements;
class GeneralUI;
class QuestData;
class QuestDeleveryUI;
class RewardViewTavernUi;
class TutorialOverlayWrapper;

/// The tavern's four tabs, its reward preview and its way back to the town.
class TavernUI final : public Component {
public:
    static void HushCrowd();

    /// The caller hides its own page. The back button then closes only the preview.
    void ShowRewards(const QuestData& quest);

    void ActivateCommercialQuest();
    /// Back to the quest board, with every tab in use.
    void DeactivateCommercialQuest();
    void ActivateToggle(bool isActivated);
    /// True locks the tabs and closes the open one; false frees them and opens the quest board.
    void DeactivateToggle(bool isActivated);
    void DeactivateAllButtons();
    void SetBackButtonState(bool interactable);

    VELMORA_FIELDS(kCameraPathEndIndex, _cameraControllerElements, _generalUI, _recruitToggle, _questToggle,
                   _storyQuestToggle, _commercialQuestToggle, _back, _recruitManagementPanel, _questTablePanel,
                   _commercialQuestPanel, _storylQuestPanel, _rewardPanel, _backButtonImage, _backSprite, _closeSprite,
                   _wrapper, _comercialQuestDelevery)
    VELMORA_HANDLERS_WITH(Component, ActivateCommercialQuest)

private:
    struct Tab {
        Toggle* toggle;
        Object* panel;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { HushCrowd(); }

    void HandleStoryQuestToggle();
    void EnableDefaultToggle();
    void ActivateRecruitPanel(bool isActive);
    void ActivateQuestPanel(bool isActive);
    void ActivateStoryQuestPanel(bool isActive);
    void ActivateDeleveryUI(bool activate);
    void BackButtonAction();

    std::array<Tab, 4> Tabs() const;
    void ShowPage(Object& panel, bool isShown);
    void HideRewards();
    void LookAtTavern();

    /// Where on the quest giver's track the camera stops.
    int kCameraPathEndIndex = 0;
    Ref<CameraControllerElements> _cameraControllerElements;
    Ref<GeneralUI> _generalUI;
    Ref<Toggle> _recruitToggle, _questToggle, _storyQuestToggle, _commercialQuestToggle;
    Ref<Button> _back;
    Ref<Object> _recruitManagementPanel, _questTablePanel, _commercialQuestPanel, _storylQuestPanel;
    Ref<RewardViewTavernUi> _rewardPanel;
    Ref<Image> _backButtonImage;
    const Sprite* _backSprite = nullptr;
    /// The back button's icon while the preview is open.
    const Sprite* _closeSprite = nullptr;
    TutorialOverlayWrapper* _wrapper = nullptr;
    /// The quest giver's entry on the cargo page.
    Ref<QuestDeleveryUI> _comercialQuestDelevery;
};

}  // namespace Velmora
