/*
 * Builds the quest board from the docked port's quest list and keeps the details, difficulty bar
 * and map icon on the chosen slot. Slots are made once in `OnCreate`, and switching one on leads
 * to `Select`, which records the quest in `_lastSelectedQuestData`. The reward and start buttons
 * act on that record and do nothing while it is null. The number of quests completed at the port
 * decides which slots are open.
 */
#include "town/tavern/Tavern_QuestSubmenuUI.h"

#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "town/hub/GeneralUI.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "town/tavern/QuestInfoPanel.h"
#include "town/tavern/QuestSlot.h"
#include "town/tavern/QuestTerms.h"
#include "town/tavern/TavernUI.h"

namespace Velmora {
namespace {

constexpr int kQuestStartedCheckpoint = 14;

}  // namespace

void Tavern_QuestSubmenuUI::OnCreate() {
    GenerateQuestSlots();
    _rewardBtn->onClick.Add(this, &Tavern_QuestSubmenuUI::RewardViewBtnAction);
    _questTableInfo->_startButton->onClick.Add(this, &Tavern_QuestSubmenuUI::StartSelectedQuest);
}

void Tavern_QuestSubmenuUI::OnEnable() {
    // The strengths are compared again on each enable. Before a slot has been chosen the quest is
    // null and the bar stays as it is.
    _difficultyBar->UpdateDificultyFill(_lastSelectedQuestData);
}

int Tavern_QuestSubmenuUI::QuestsCompleted() const {
    return _ship->module.DockedPort()._save._questsCompleted;
}

const std::vector<QuestData*>& Tavern_QuestSubmenuUI::Board() const {
    return _ship->module.currentPort->_availableQuests;
}

void Tavern_QuestSubmenuUI::GenerateQuestSlots() {
    // With 2 of 5 quests done, only slot 2 is switched on. With all 5 done, every slot is switched
    // on in turn and the last one built remains the selected quest.
    const bool isAllDone = QuestsCompleted() == std::ssize(Board());
    for (int index = 0; index < std::ssize(Board()); ++index) {
        QuestData* const quest = Board()[index];
        // Skipped entries still use up their index, so later slots keep their place for art and
        // unlocking.
        if (!quest || quest->ID() == QuestIds::None) continue;
        QuestSlot& slot = AddSlot(quest, index);
        // `AddSlot` has already bound `Select`, so this also fills the details panel.
        if (index == QuestsCompleted() || isAllDone) slot._selfButton->SetOn(true);
        // Bound last, so that building the board makes no sound.
        slot._selfButton->onSwitchedOn.Add(this, [] { AudioManager::Instance().PlaySound(UISounds::QuestBrowse); });
    }
}

QuestSlot& Tavern_QuestSubmenuUI::AddSlot(QuestData* quest, int index) {
    QuestSlot* const slot = Instantiate(_slotTemplate, _questSlotsContainer).Get<QuestSlot>();
    if (!slot) throw Error("the template {} has no QuestSlot", _slotTemplate->Name());
    _questSlots.emplace_back(slot);
    // Completed levels and the next one are open: after 2 wins, indexes 0 to 2 are open and 3 is
    // locked. `SetQuestData` and `SetIcon` read this flag, so it is set before them.
    slot->IsQuestAccessible = index <= QuestsCompleted();
    slot->SetQuestData(quest, _ship->module._questManager->WasQuestCompletedBefore(quest));
    slot->SetIcon(index);
    slot->_selfButton->onSwitchedOn.Add(slot, [this, slot] { Select(*slot); });
    return *slot;
}

void Tavern_QuestSubmenuUI::Select(const QuestSlot& slot) {
    _lastSelectedQuestData = slot._questData;
    SetIconsData(slot);
    // The panel draws from its own pointer, so that is set before `UpdateVisuals`.
    _questTableInfo->_questData = slot._questData;
    _questTableInfo->UpdateVisuals();
    _questTableInfo->_startButton->interactable = slot.IsQuestAccessible;
    _difficultyBar->UpdateDificultyFill(slot._questData);
}

void Tavern_QuestSubmenuUI::SetIconsData(const QuestSlot& questSlotRef) {
    // Shown only for the board's last quest, and only until the whole board is done: with 4 of 5
    // won, choosing the fifth shows it; with 5 of 5 it stays hidden.
    _mapIcon->Owner().SetActive(questSlotRef._questData == Board().back() && QuestsCompleted() != std::ssize(Board()));
}

// The tooltip lasts only as long as the button is held.
void Tavern_QuestSubmenuUI::SetupEventActions() {
    _mapBtn->onDown.Add(this, [this] {
        GeneralTooltip::Instance()->SetTooltip(GetOffsetedPosition(_mapBtn->Owner()), "Map reward chance",
                                               GeneralTooltip::TooltipDirection::Up);
    });
    _mapBtn->onUp.Add(this, [] { GeneralTooltip::Instance()->DeactivateTooltip(); });
}

Vec3 Tavern_QuestSubmenuUI::GetOffsetedPosition(const Object& targetTrigger) const {
    // The offset is in the button's local space, so it follows the button's own transform.
    return targetTrigger.ToWorld(Vec3(_tooltipOffset, 0));
}

void Tavern_QuestSubmenuUI::RewardViewBtnAction() {
    if (!_lastSelectedQuestData) return;
    // The board hides itself because `ShowRewards` leaves that to its caller; the tavern's back
    // button brings it back.
    Owner().SetActive(false);
    _tavern->ShowRewards(*_lastSelectedQuestData);
}

void Tavern_QuestSubmenuUI::StartSelectedQuest() {
    if (!_lastSelectedQuestData) return;
    Owner().GetInParents<GeneralUI>()->_navbar->SetActive(false);
    // The tutorial events are raised only when a wrapper is set, and before the scene load begins.
    if (_wrapper) {
        _wrapper->_onCheckpointCompleted.Raise(kQuestStartedCheckpoint);
        _wrapper->_onStepCompleted.Raise();
        _wrapper->_onStateChange.Raise(false);
    }
    // Must come before `LoadLevel`, which loads the scene without naming a quest.
    _ship->module._questManager->CurrentQuest = _lastSelectedQuestData;
    _questTableInfo->Owner().SetActive(false);
    _questTableInfo->LoadLevel();
}

}  // namespace Velmora
