#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class FeedbackSequence;
class Label;
class Sprite;
class TextField;
}  // namespace Velmora::Engine

namespace Velmora {

class PopupWrapper;

/// The title screen's menu of save slots.
class PlayerProgressManager final : public Component {
public:
    static constexpr const char* kSlotNameOldSave = "Oldsave";
    static constexpr const char* kSlotNameDamaged = "Damaged save";

    void NewSlotButtonAction();
    void CloseNewSlotAction();
    void ConfirmSlotCreation(bool saveSlotExists);
    void SlotButtonFunctionality(bool saveSlotExists, int index);
    void DeleteSlotAction(int targetSlot, bool slotExists);
    void ConfirmDeleteAction(int targetSlot);
    void DeclineDeleteAction();
    void ActivateAchievementsPanel();
    void EnableAchievementsButton();

    VELMORA_FIELDS(_fullSlot, _emptySlot, _selectSlots, _deleteSlots, _nameInputSlot, _inputFieldText, _yes, _no,
                   _newSaveSlot, _confirmNewSlot, _closeNewSlotPanel, _settingsButton, _creditsButton, _slotsParent,
                   _confirmPanel, _openAchievements, _slotCreationPanel, _invalidMessage, _inputFieldInvalidColor,
                   _entryFeedbacks, _nameMinimumCharactersRequired, _popupWrapper, _nameCharactersPopupSprite,
                   _nameCharactersPopupText, _underRecords)
    VELMORA_HANDLERS_WITH(Component, ActivateAchievementsPanel)

private:
    void OnCreate() override;
    void OnStart() override;

    int PlayerSlotsCount() const;
    void UpdateSlots();
    void ShowSlot(int index);
    void SetActiveStateAdditinonalUI(bool newState);
    /// Shows or withdraws the hint. True if the name is refused.
    bool PlayerNameEditWarning();
    void HideNameHint();
    void ShowNameRefused();
    void ClearNameRefused();
    Routine HideUnderRecords();

    const Sprite* _fullSlot = nullptr;
    const Sprite* _emptySlot = nullptr;
    /// The parent of each is its slot's row.
    std::vector<Ref<Button>> _selectSlots;
    std::vector<Ref<Button>> _deleteSlots;
    Ref<TextField> _nameInputSlot;
    Ref<Label> _inputFieldText;
    Ref<Button> _yes, _no;
    Ref<Button> _newSaveSlot, _confirmNewSlot, _closeNewSlotPanel;
    Ref<Button> _settingsButton, _creditsButton;
    Ref<Object> _slotsParent;
    Ref<Object> _confirmPanel;
    Ref<Button> _openAchievements;
    /// What lies in the screen's corners, which a narrow screen's records window would leave peeking out round its
    /// edges and its close button. They are hidden while it is open.
    std::vector<Ref<Object>> _underRecords;
    Ref<Object> _slotCreationPanel;
    Ref<Object> _invalidMessage;
    Color _inputFieldInvalidColor;
    Ref<FeedbackSequence> _entryFeedbacks;
    int _nameMinimumCharactersRequired = 3;
    PopupWrapper* _popupWrapper = nullptr;
    const Sprite* _nameCharactersPopupSprite = nullptr;
    std::string _nameCharactersPopupText = "You need at least 3 characters for the slot name";

    std::vector<std::string> _playerSaveFiles;
    int _playerSlotCount = 0;
    Color _usualTextColor;
};

}  // namespace Velmora
