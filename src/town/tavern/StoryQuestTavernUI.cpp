/*
 * Shows the current story mission when its town is the docked port, and starts it. `OnStart` fills
 * the page through `Init` and binds the buttons, while `OnEnable` only refreshes the difficulty
 * bar. Starting hands the quest to the quest manager and then loads the story scene; the reward
 * button passes the page over to `TavernUI`.
 */
#include "town/tavern/StoryQuestTavernUI.h"

#include "beatemup/level/rules/QuestManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/flow/DataSceneManager.h"
#include "ship/rules/ShipModule.h"
#include "town/tavern/QuestTerms.h"
#include "town/tavern/TavernUI.h"

namespace Velmora {
namespace {

StoryMission* CurrentMission() {
    return ShipModule::Current()._storyManager.GetCurrentStoryMission();
}

}  // namespace

void StoryQuestTavernUI::OnEnable() {
    if (const StoryMission* mission = CurrentMission()) _enemyDifficultyBar->UpdateDificultyFill(mission->_questData);
}

void StoryQuestTavernUI::OnStart() {
    Init();
    _startMissionButton->onClick.Add(this, &StoryQuestTavernUI::StartBtnAction);
    _rewardBtn->onClick.Add(this, &StoryQuestTavernUI::RewardBtnAction);
}

void StoryQuestTavernUI::Init() {
    const StoryMission* const mission = CurrentMission();
    // Having no mission and having one for another town end the same way, before anything of the
    // mission is read.
    if (!mission || mission->_town != ShipModule::Current().PortDocked) return _cantStartMissionPanel->SetActive(true);
    const auto found = std::ranges::find(_storySummaries, mission->_thisChapter, &StorySummary::_targetMission);
    _titleText->SetText(mission->_missionName);
    // A chapter with no entry in `_storySummaries` gets an empty text, not an error.
    _summaryText->SetText(found == _storySummaries.end() ? "" : found->_summary);
    _pay->Show(*mission->_questData);
    _canStartMissionPanel->SetActive(true);
}

void StoryQuestTavernUI::StartBtnAction() {
    StoryMission& mission = *CurrentMission();
    // The quest and the mission part are stored before the scene loads, as `LoadScene` is given
    // neither.
    ShipModule::Current()._questManager->CurrentQuest = mission._questData;
    mission._storyMissionPart = StoryMissionPart::Beginning;
    DataSceneManager::Instance()->LoadScene(Scenes::Story);
}

void StoryQuestTavernUI::RewardBtnAction() {
    if (const StoryMission* mission = CurrentMission()) _tavern->ShowRewards(*mission->_questData);
    // `ShowRewards` leaves hiding the calling page to the caller.
    Owner().SetActive(false);
}

}  // namespace Velmora
