/*
 * Runs the level's pause menu, setting the time scale to 0 while the panel is open and back to 1
 * when it closes. Restart and quit don't act at once: Ask puts up a question and binds the yes
 * button to the action, and NoBtnAction takes that binding away. A confirmed action goes through
 * CloseForGood before the scene changes.
 */
#include "beatemup/level/menu/GameViewWindow.h"

#include "beatemup/level/flow/vGameController_Velmora.h"
#include "beatemup/level/menu/LeaveLevel.h"
#include "beatemup/level/rules/QuestData.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Time.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void GameViewWindow::OnCreate() {
    _menuButton->onValueChanged.Add(this, &GameViewWindow::ActivatePanel);
    _continueButton->onClick.Add(this, [this] { _menuButton->SetOn(false); });
    _restartButton->onClick.Add(this, &GameViewWindow::RestartBtnAction);
    _quitButton->onClick.Add(this, &GameViewWindow::QuitBtnAction);
    _noButton->onClick.Add(this, &GameViewWindow::NoBtnAction);
    // Set silently and before the listener is added, so that showing the stored volume doesn't
    // apply it again.
    _volumeSlider->SetValueSilently(Preferences::GetFloat(_kVolumeKey));
    _volumeSlider->onValueChanged.Add(this, [](float volume) { AudioManager::Instance().ModifyAllVolumes(volume); });
    ActivatePanel(false);

    if (!CheckIfIsIntro()) return;
    _quitButton->interactable = false;
    Ref(_quitButton->Owner().GetInChildren<Label>())->color = _greyColor;
}

/// The back key can leave the level while it is paused.
void GameViewWindow::OnDestroy() {
    Time::SetScale(1);
}

/// Until the first chapter is over there is no town to go back to.
bool GameViewWindow::CheckIfIsIntro() {
    const StoryMission* const mission = ShipModule::Current()._storyManager.GetCurrentStoryMission();
    return mission && mission->_questData->ID() == QuestIds::STORY_Intro;
}

void GameViewWindow::ActivatePanel(bool isOpen) {
    _panel->SetActive(isOpen);
    // First, since controls that are hidden in the middle of a combo put the time scale back.
    _beatemupCanvas->SetActive(!isOpen);
    Time::SetScale(isOpen ? 0 : 1);
    // Drops a question left open earlier, so the menu comes up with its buttons.
    NoBtnAction();
}

void GameViewWindow::ActivateLoseView() {
    const QuestData* const quest = ShipModule::Current()._questManager->CurrentQuest;
    Analytics::LogEvent(Analytics::kParameterCharacter,
                        {{Analytics::kParameterLevel, quest ? quest->AssetName() : ""}});
    // After a confirmed restart or quit the scene is on its way out, and opening the panel would
    // set the time scale to 0 again. The event above is logged even then.
    if (_userQuitOrRestarted) return;
    ActivatePanel(true);
    _continueButton->Owner().SetActive(false);
    _menuButton->Owner().SetActive(false);
}

void GameViewWindow::Ask(const std::string& question, void (GameViewWindow::*onYes)()) {
    SwithcFolededPaperState(false);
    _extenedMenuText->SetText(question);
    // Set, where the other buttons use Add: one yes button serves both questions and must carry
    // only the latest answer.
    _yesButton->onClick.Set(this, onYes);
}

void GameViewWindow::NoBtnAction() const {
    _yesButton->onClick.Clear();
    SwithcFolededPaperState(true);
}

void GameViewWindow::SwithcFolededPaperState(bool isFolded) const {
    _foldedPaper->SetActive(isFolded);
    _unfoldedPaper->SetActive(!isFolded);
}

void GameViewWindow::RestartAction() {
    CloseForGood();
    LeaveLevel(StoryMissionPart::Beginning, Scenes::Beatemup);
}

void GameViewWindow::QuitToTownAction() {
    CloseForGood();
    DataSceneManager::Instance()->LoadScene(Scenes::Town);
}

// Closing the panel restores the time scale, and the flag then keeps a late loss from opening it
// again.
void GameViewWindow::CloseForGood() {
    ActivatePanel(false);
    _userQuitOrRestarted = true;
}

// Shows the total as it stands at the call, so it has to be called again after each pickup.
void ColledtedGoldDisplayer::UpdateGold() const {
    _goldText->SetText(std::to_string(*vGameController_Velmora::kAccumulatedGold));
}

}  // namespace Velmora
