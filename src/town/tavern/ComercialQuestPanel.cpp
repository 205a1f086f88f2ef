/*
 * Shows the docked port's contract in the tavern and carries out the captain's answer.
 * QuestDeleveryUI picks what is seen first: the quest giver's message, or the panel at once if a
 * contract is already accepted. ComercialQuestPanel then shows an offer with its two answers, or
 * an accepted contract with its progress. The panel works on a copy of the contract that it
 * fetches again at each refresh, while accepting, declining and completing go through the contract
 * manager.
 */
#include "town/tavern/ComercialQuestPanel.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/parts/ResourceCargo.h"
#include "ship/rules/ports/PortMapData.h"
#include "ship/rules/trade/SO_Resources.h"
#include "town/hub/QuestGiver.h"
#include "town/tavern/TavernUI.h"

namespace Velmora {
namespace {

constexpr const char* kReadyColour = "<color=#044B02>";
constexpr const char* kMissingColour = "<color=#FF0000>";

ShipModule& Ship() {
    return ShipModule::Current();
}

ComercialQuestManager& Contracts() {
    return Ship().comercialQuestManager;
}

bool PortResting() {
    return Ship().DockedPort()._save._portNewCommercialQuestCooldown > 0;
}

// An offer goes before an accepted contract. The result is a copy, so it stays valid when the
// manager changes its lists; it is empty if the port has neither.
std::optional<ComercialQuestData> ContractAtPort() {
    const PortNames port = Ship().PortDocked;
    if (const ComercialQuestData* offer = Contracts().OfferOf(port)) return *offer;
    if (const ComercialQuestData* accepted = Contracts().ActiveQuestOf(port)) return *accepted;
    return std::nullopt;
}

// Does nothing without a giver or an animator, so callers need not test for them.
void Gesture(ComercialQuestAcceptUI* giver, std::string_view parameter, int value) {
    if (Animator* animator = giver ? giver->AnimatorController() : nullptr) animator->SetInt(parameter, value);
}

}  // namespace

void ComercialQuestPanel::OnCreate() {
    _npcQuestData = FindComponent<ComercialQuestAcceptUI>();
}

void ComercialQuestPanel::OnStart() {
    _completeQuest->onClick.Add(this, &ComercialQuestPanel::AttemptToComplete);
    _acceptQuest->onClick.Add(this, [this] {
        AcceptQuest();
        _tavernUI->DeactivateCommercialQuest();
    });
    _declineQuest->onClick.Add(this, [this] {
        DeclineQuest();
        _tavernUI->DeactivateCommercialQuest();
    });
}

// Days and cargo may have changed since the panel was last open, so the texts are filled again.
// Without a contract they stay as they were.
void ComercialQuestPanel::OnEnable() {
    LoadDataAboutDetailsPanel();
    LoadSameCommercialQuestData();
}

std::optional<ComercialQuestData> ComercialQuestPanel::GetQuestReference() const {
    return ContractAtPort();
}

void ComercialQuestPanel::LoadCommercialQuestDataPanel() {
    _questRef = GetQuestReference();
    // With no contract, or while the port's cooldown is above zero, the buttons and both halves of
    // the panel keep their state.
    if (!_questRef || PortResting()) return;
    // Decides the whole layout: an offer shows both answers and the description, an accepted
    // contract hides them and shows what remains to be done.
    const bool offer = Contracts().OfferOf(_questRef->_currentPort) != nullptr;
    _acceptQuest->Owner().SetActive(offer);
    _declineQuest->Owner().SetActive(offer);
    ActivateDescription(offer);
    offer ? LoadSameCommercialQuestData() : LoadDataAboutDetailsPanel();
}

void ComercialQuestPanel::ActivateDescription(bool isActivate) {
    _aboutQuestPanel->SetActive(isActivate);
    _infoRemainingDataQuestPanel->SetActive(!isActivate);
}

void ComercialQuestPanel::LoadSameCommercialQuestData() {
    _questRef = GetQuestReference();
    if (!_questRef) return;
    _questName->SetText(_questRef->_questName);
    _goldReward->SetText(std::to_string(_questRef->_goldReward));
    // A contract started on day 10 with 5 bonus days has 5 + 10 - 12 = 3 left on day 12. On day 15
    // none are left, and the bonus is shown as 0.
    const int bonusDaysLeft = _questRef->_bonusTimeForComplete + _questRef->_startDate - Ship().days;
    if (bonusDaysLeft <= 0) {
        _timeLeftBonusGold->SetText("");
        _bonusGold->SetText("0");
        return;
    }
    _bonusGold->SetText(std::to_string(_questRef->_bonusGold));
    _timeLeftBonusGold->SetText(fmt::format("(Complete in the next {} days)", bonusDaysLeft));
}

bool ComercialQuestPanel::CheckQuestStatusReadyToComplete() const {
    // An offer is not ready even if the goods are aboard, because it is not yet among the active
    // contracts. More goods than wanted will do.
    return _questRef && Contains(Contracts()._activeQuests, *_questRef) &&
           Ship().Cargo().AvaibleResourcesOfType(_questRef->_wantedResource) >= _questRef->_wantedQuantity;
}

void ComercialQuestPanel::LoadDataAboutDetailsPanel() {
    _questRef = GetQuestReference();
    if (!_questRef) return;
    LoadSameCommercialQuestData();
    const bool ready = CheckQuestStatusReadyToComplete();
    ResourceCargo& cargo = Ship().Cargo();
    // With 4 of 10 units aboard this reads 4/10 in the missing colour, with 12 it reads 12/10 in
    // the ready one. The closing tag belongs to the colour opened by the first argument.
    _deliverAmmount->SetText(fmt::format("{}{}/{}</color>", ready ? kReadyColour : kMissingColour,
                                         cargo.AvaibleResourcesOfType(_questRef->_wantedResource),
                                         _questRef->_wantedQuantity));
    if (ready) {
        _warningMessageToCompleteQuest->SetText("<color=#044B02>You have all the goods!</color>");
        _incompletedQuestImage->SetActive(false);
        _completeQuest->Owner().SetActive(true);
        _completeQuest->interactable = true;
    } else {
        _incompletedQuestImage->SetActive(true);
        _completeQuest->Owner().SetActive(false);
    }
    _resourceImage->SetSprite(cargo._available->ExtractResourceSprite(_questRef->_wantedResource));
    // Counted like the bonus days, but from the time for the whole contract: 8 days from day 10
    // leave 6 on day 12.
    _timeLeft->SetText(std::to_string(_questRef->_timeToComplete + _questRef->_startDate - Ship().days));
}

void ComercialQuestPanel::AcceptQuest() {
    _tavernUI->SetBackButtonState(true);
    Gesture(_npcQuestData.Get(), NPCAnimationTags::QuestComplete, 1);
    AudioManager::Instance().PlaySound(UISounds::AcceptCommercialQuest);
    if (_questRef) Contracts().AcceptQuest(*_questRef);
    ActivateDescription(false);
    _backButton->Owner().SetActive(true);
}

void ComercialQuestPanel::DeclineQuest() {
    _tavernUI->SetBackButtonState(true);
    Gesture(_npcQuestData.Get(), NPCAnimationTags::QuestDecline, 1);
    AudioManager::Instance().PlaySound(UISounds::RefuseCommercialQuest);
    Contracts().DeclineQuest(Ship());
    BackToMainMenu();
    _backButton->Owner().SetActive(true);
}

void ComercialQuestPanel::AttemptToComplete() {
    // Tested again at the press, since the button shows only what was true at the last refresh.
    if (_questRef && CheckQuestStatusReadyToComplete()) {
        Gesture(_npcQuestData.Get(), NPCAnimationTags::QuestComplete, 1);
        AudioManager::Instance().PlaySound(UISounds::CompleteCommercialQuset);
        // The copy is dropped only if the manager reports success; otherwise the contract stays on
        // the panel.
        if (Contracts().AttemptToComplete(*_questRef, Ship())) _questRef.reset();
    }
    BackToMainMenu();
    // Follows the completion, so that the save holds its result. It also runs when nothing was
    // completed.
    ShipModule::SaveData();
}

void ComercialQuestPanel::BackToMainMenu() {
    // The tavern's own way back to its board also brings the camera from the quest giver to the tavern.
    _tavernUI->DeactivateCommercialQuest();
}

void QuestDeleveryUI::OnCreate() {
    _npcQuestData = FindComponent<ComercialQuestAcceptUI>();
}

void QuestDeleveryUI::LoadQuest() {
    _portRef = &Ship().DockedPort();
    // With no contract at the port the panel is handed nothing and keeps the reference it had.
    if (std::optional<ComercialQuestData> contract = ContractAtPort())
        _comercialQuestPanel->SetReferenceToQuest(std::move(*contract));
}

// Chooses among three states: an accepted contract opens the panel at once, an offer shows the
// message with the view button, and neither shows the message for no quest without the button. The
// action runs only when that button is pressed.
void QuestDeleveryUI::LoadAcceptUI(bool visible, std::function<void()> action) {
    Owner().SetActive(visible);
    if (!visible) return;
    const PortNames port = Ship().PortDocked;
    const bool offer = Contracts().CheckIfTownHasQuestThatIsNotAccepted(port);
    const bool accepted = Contracts().CheckIfTownHastAcceptedQuest(port);
    _comercialQuestPanel->Owner().SetActive(accepted);
    _buttonRow->SetActive(!accepted);
    if (accepted) return _comercialQuestPanel->LoadCommercialQuestDataPanel();
    // He beckons the captain over while an offer waits.
    if (offer) Gesture(_npcQuestData.Get(), NPCAnimationTags::QuestReady, 1);
    _npcBackgroundImage->SetColor(offer ? _enabledColor : _disabledColor);
    _acceptMessage->SetText(offer ? _availableQuestMessage : _unavailableQuestMessage);
    _warningMessageAccept->SetActive(offer);
    _viewQuestBtn->Owner().SetActive(offer);
    // Set is used where the other buttons use Add, because this method can run many times and each
    // run brings its own action. The action is moved into the handler, which outlives this call.
    _viewQuestBtn->onClick.Set(this, [this, action = std::move(action)] {
        // Hidden while the offer is open; AcceptQuest and DeclineQuest both show it again.
        _backButton->Owner().SetActive(false);
        _comercialQuestPanel->Owner().SetActive(true);
        _comercialQuestPanel->LoadCommercialQuestDataPanel();
        _buttonRow->SetActive(false);
        if (action) action();
    });
}

}  // namespace Velmora
