/*
 * Runs a narration scene. OnStart takes the current mission and the half of it to tell, then
 * starts routines that move the camera, show the panel and load the next scene side by side. The
 * load is held back until the player presses the button, which appears only once the load is
 * ready. When an ending is told, the chapter is already finished and saved at the start.
 */
#include "town/story/StoryController.h"

#include "beatemup/level/rules/QuestManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Time.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "town/hub/GeneralUI.h"

namespace Velmora {
namespace {

constexpr const char* kContinue = "Continue";
constexpr const char* kSkip = "Skip";
constexpr float kSecondsUntilLoadingStarts = 0.5f;
/// Where a held load stops.
constexpr float kSliderImaginaryFullValue = 0.9f;
constexpr float kSliderRealFullValue = 1;
constexpr float kVolumeStep = 0.02f;

bool IsNarratorSpeaking() {
    return AudioManager::Instance().IsAudioSourcePlaying(AudioManager::AudioSourceType::Story);
}

}  // namespace

void StoryController::OnStart() {
    _storyMission = ShipModule::Current()._storyManager.GetCurrentStoryMission();
    if (!_storyMission) throw Error("there is no story mission left to tell");
    _isStoryBeginning = _storyMission->_storyMissionPart == StoryMissionPart::Beginning;

    AudioManager::Instance().PlayAmbientSound(AmbientSounds::Story, false, kVolumeStep);
    if (_virtualCamera->track) Start(Interpolate());
    Start(ShowStoryPanel());
    _missionTitle->SetText(_storyMission->_missionName);
    _storyText->SetText(_isStoryBeginning ? _storyMission->_questBeginText : _storyMission->_questEndText);
    AudioManager::Instance().PlaySound(VoiceOver());

    _nextSceneIndex = (_isStoryBeginning ? _storyMission->_beatemupScene : _storyMission->_townScene)->_levelBuildIndex;
    // The town chooses its reveal by the level that came before it.
    DataSceneManager::Instance()->_beatemupScene = _storyMission->_beatemupScene->_questID;
    _skipOrContinueButton->onClick.Add(this, &StoryController::LoadNextScene);
    Start(StartLoadingTheNextScene());
    // Comes after the mission was stored: once the chapter is complete, the manager names the next
    // mission as current, while this scene must go on telling the old one.
    if (!_isStoryBeginning) FinishChapter();
}

void StoryController::OnUpdate() {
    HandleLoadProgress();
    CheckIfDialogIsOver();
}

StoryMissions StoryController::VoiceOver() const {
    return _isStoryBeginning ? _storyMission->_storyMissionSoundBegin : _storyMission->_storyMissionSoundEnd;
}

void StoryController::FinishChapter() {
    ShipModule& ship = ShipModule::Current();
    // Nothing is finished unless the current quest belongs to a story mission.
    if (!ship._storyManager.IsQuestDataForStory(ship._questManager->CurrentQuest)) return;
    ship._storyManager.CompleteMission(_storyMission->_thisChapter);
    // The cast goes by number, so both enums must keep their chapters in step.
    ship._journal.AddNewSubchapter(static_cast<StorySubchapter>(_storyMission->_thisChapter));
    ShipModule::SaveData();
}

Routine StoryController::Interpolate() {
    // Stops at the first position beyond the target, so the camera may pass it by up to one
    // frame's movement. At speed 0.5 and 0.02 seconds a frame, that is at most 0.01.
    while (_virtualCamera->pathPosition <= static_cast<float>(_targetCameraPathIndex)) {
        _virtualCamera->pathPosition += Time::Delta() * _trackSpeed;
        co_await NextFrame();
    }
}

Routine StoryController::ShowStoryPanel() {
    co_await Seconds(_secondsUntillStoryWillShow);
    AudioManager::Instance().PlaySound(UISounds::SwooshUI);
    _storyPanel->SetActive(true);
    co_await ActivateSkipButton();
}

Routine StoryController::StartLoadingTheNextScene() {
    co_await Seconds(kSecondsUntilLoadingStarts);
    _loadingOperation = Global<Stage>().LoadInBackground(_nextSceneIndex);
    // No wait may come between starting the load and holding it, or the scene could change before
    // the player asks for it.
    _loadingOperation->holdActivation = true;
}

Routine StoryController::ActivateSkipButton() {
    // HandleLoadProgress sets this flag from OnUpdate. With the default times, a load that is
    // ready by second 3 gives the button at second 10, and one ready at second 12 gives it at
    // second 19. LoadNextScene uses the loading operation untested, so the button must not be
    // pressed before that exists.
    co_await Until([this] { return _sceneLoadCompleted; });
    co_await Seconds(_secondUntillSkipButtonActivation);
    _skipOrContinueButton->Owner().SetActive(true);
    _loadingParent->SetActive(false);
    SetButtonText(kSkip);
}

void StoryController::HandleLoadProgress() {
    if (!_loadingOperation || _sceneLoadCompleted) return;
    const float progress = _loadingOperation->Progress();
    _sceneLoadCompleted = progress >= kSliderImaginaryFullValue;
    // Progress of 0.45 is shown as it is, but 0.9 is shown as 1, because a held load gets no
    // further.
    _loadingSlider->SetValue(_sceneLoadCompleted ? kSliderRealFullValue : progress);
    if (_sceneLoadCompleted) _loadingSlider->Owner().SetActive(false);
}

void StoryController::CheckIfDialogIsOver() {
    // Asked every frame, so the label turns to Continue as soon as the voice ends, even after
    // ActivateSkipButton has written Skip.
    if (!IsNarratorSpeaking()) SetButtonText(kContinue);
}

void StoryController::SetButtonText(const std::string& text) {
    _skipOrContinueButton->Owner().GetInChildren<Label>()->SetText(text);
}

void StoryController::LoadNextScene() {
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(UISounds::ClickButton);
    if (IsNarratorSpeaking()) audio.StopAudioSourceBasedOnAudioTag(VoiceOver());
    // The released scene replaces this one at the end of the frame.
    _loadingOperation->holdActivation = false;
    // This change of scene does not go through LoadScene of the manager, so the current scene is
    // recorded by hand.
    DataSceneManager::Instance()->_currentScene = _isStoryBeginning ? Scenes::Beatemup : Scenes::Town;
    GeneralUI::PlayTownAmbient();
}

}  // namespace Velmora
