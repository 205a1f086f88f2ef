#include "town/guide/TutorialMissionUI.h"

#include <string>

#include "engine/platform/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "ship/market/MarketUI.h"
#include "ship/rules/ShipModule.h"
#include "town/hub/GeneralUI.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/GuideQuestData.h"
#include "town/rules/GuideQuestManager.h"

namespace Velmora {
namespace {

GuideQuestManager& Guide() {
    return ShipModule::Current()._guideQuestManager;
}

}  // namespace

void TutorialMissionSlot::Load(const BaseGuideQuest& quest) {
    GuideQuestManager& guide = Guide();
    const BaseGuideQuestData& data = guide.GetQuestDataById(quest._questId);
    const bool isCompleted = quest._state == GuideQuestState::Completed;
    const Color color = isCompleted ? _compltedQuestColor : _activeQuestColor;
    _missionSlotBg->SetColor(color);
    _missionMessage->SetColor(color);
    _progression->SetColor(color);
    _checkmark->SetActive(isCompleted);
    _missionMessage->SetText(data._message);
    _progression->SetText(std::to_string(quest._currentProgress) + "/" + std::to_string(data._targetAmmount));
    if (!isCompleted) return;
    AudioManager::Instance().PlaySound(SFXSounds::Bleed_EnterState);
    _fadeTime = 0;
    After(_fadeDuration, [this] { DelayDestory(); });
    // Paying saves the game, and may start quest 6; the manager copes with a row of a quest it no longer holds.
    guide.RemoveQuest(quest);
}

void TutorialMissionSlot::OnUpdate() {
    if (_fadeTime < 0 || !_fader) return;
    _fadeTime += Time::Delta();
    _fader->SetAlpha(_fadeCurve.Evaluate(std::min(_fadeTime / _fadeDuration, 1.0f)));
}

void TutorialMissionUI::OnCreate() {
    // The same bar lies over the chart, where there are no buildings to keep clear of, but a market whose parchment
    // reaches under the list on a narrow screen.
    if (Owner().GetInParents<GeneralUI>()) return;
    _buildings = nullptr;
    if (MarketUI* market = Owner().SceneRoot().GetInChildren<MarketUI>(Hidden::Include))
        _chartMarket = &market->Owner();
}

void TutorialMissionUI::OnEnable() {
    Guide()._onQuestUpdate.Add(this, &TutorialMissionUI::Refresh);
}

void TutorialMissionUI::OnDisable() {
    Guide()._onQuestUpdate.Remove(this, &TutorialMissionUI::Refresh);
}

void TutorialMissionUI::OnStart() {
    GenerateSlots();
    if (!ShipModule::Current()._welcomeWindow) SetVisible(false);
}

bool TutorialMissionUI::InBuilding() const {
    return (_buildings && !_buildings->CanInteract()) || (_chartMarket && _chartMarket->IsActiveInScene());
}

void TutorialMissionUI::Refresh() {
    // A quest finished in the market is paid when the captain is back in the harbour and sees its row.
    if (InBuilding())
        _isStale = true;
    else
        GenerateSlots();
}

void TutorialMissionUI::OnUpdate() {
    const bool inBuilding = InBuilding();
    if (_ribbon && _ribbon->IsActive() == inBuilding) _ribbon->SetActive(!inBuilding);
    const bool shows = _isVisible && !inBuilding;
    if (_scrollViewRoot->IsActive() == shows) return;
    _scrollViewRoot->SetActive(shows);
    if (shows && _isStale) GenerateSlots();
}

void TutorialMissionUI::GenerateSlots() {
    _isStale = false;
    ClearSlots();
    GuideQuestManager& guide = Guide();
    // Taken first: loading a finished row pays it and takes it off the manager's list.
    const GuideQuestManager::QuestList active = guide.GetAllQuestActive();
    const GuideQuestManager::QuestList completed = guide.GetAllQuestCompleted();
    for (const GuideQuestManager::QuestList* group : {&active, &completed})
        for (const auto& quest : *group)
            if (auto* slot = Instantiate(_questSlotTemplate, _slotsContainer).Get<TutorialMissionSlot>())
                slot->Load(*quest);
}

void TutorialMissionUI::SetVisible(bool state) {
    _isVisible = state;
    _scrollViewRoot->SetActive(state);
}

void TutorialMissionUI::ClearSlots() {
    _slotsContainer->DestroyChildren();
}

}  // namespace Velmora
