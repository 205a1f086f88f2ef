#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "town/rules/ComercialQuestData.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
}  // namespace Velmora::Engine

namespace Velmora {

class ComercialQuestAcceptUI;
class PortMapData;
class TavernUI;

/// One contract of the port the ship is in: its terms, and the buttons that answer or fulfil it.
class ComercialQuestPanel final : public Component {
public:
    /// The port's offer if it has one, else its accepted contract.
    std::optional<ComercialQuestData> GetQuestReference() const;
    void LoadCommercialQuestDataPanel();
    void LoadSameCommercialQuestData();
    void LoadDataAboutQuestPanel() { LoadSameCommercialQuestData(); }
    void LoadDataAboutDetailsPanel();
    bool CheckQuestStatusReadyToComplete() const;
    /// The offer's description, or the goods and days of an accepted contract.
    void ActivateDescription(bool isActivate);
    void ActivateQuestPanel(bool isActive) { Owner().SetActive(isActive); }
    void SetReferenceToQuest(ComercialQuestData questRef) { _questRef = std::move(questRef); }

    void AcceptQuest();
    void DeclineQuest();
    void AttemptToComplete();
    void BackToMainMenu();

    VELMORA_FIELDS(_questName, _deliverAmmount, _goldReward, _bonusGold, _timeLeftBonusGold, _timeLeft,
                   _warningMessageToCompleteQuest, _resourceImage, _completeQuest, _acceptQuest, _declineQuest,
                   _backButton, _incompletedQuestImage, _aboutQuestPanel, _infoRemainingDataQuestPanel, _tavernUI)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Ref<Label> _questName, _deliverAmmount, _goldReward, _bonusGold, _timeLeftBonusGold, _timeLeft,
        _warningMessageToCompleteQuest;
    Ref<Image> _resourceImage;
    Ref<Button> _completeQuest, _acceptQuest, _declineQuest, _backButton;
    Ref<Object> _incompletedQuestImage, _aboutQuestPanel, _infoRemainingDataQuestPanel;
    Ref<TavernUI> _tavernUI;
    /// The quest giver, found in the town.
    Ref<ComercialQuestAcceptUI> _npcQuestData;
    std::optional<ComercialQuestData> _questRef;
};

/// The tavern's cargo tab: an invitation to see the port's offer, word that there is none,
/// or straight away the contract already taken here.
class QuestDeleveryUI final : public Component {
public:
    /// Points the panel at the port's contract, once the port has made an offer.
    void LoadQuest();
    void LoadAcceptUI(bool visible, std::function<void()> action);

    VELMORA_FIELDS(_comercialQuestPanel, _npcBackgroundImage, _acceptMessage, _warningMessageAccept, _viewQuestBtn,
                   _buttonRow, _backButton, _availableQuestMessage, _unavailableQuestMessage, _disabledColor,
                   _enabledColor)

    Ref<ComercialQuestPanel> _comercialQuestPanel;

private:
    Ref<Image> _npcBackgroundImage;
    void OnCreate() override;

    Ref<ComercialQuestAcceptUI> _npcQuestData;
    Ref<Label> _acceptMessage;
    Ref<Object> _warningMessageAccept;
    Ref<Button> _viewQuestBtn;
    /// The row that holds the view button.
    Ref<Object> _buttonRow;
    Ref<Button> _backButton;
    std::string _availableQuestMessage, _unavailableQuestMessage;
    Color _disabledColor, _enabledColor;
    /// The port whose contract was last picked.
    const PortMapData* _portRef = nullptr;
};

}  // namespace Velmora
