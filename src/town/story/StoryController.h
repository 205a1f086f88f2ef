#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"

namespace Velmora::Engine {
class Button;
class Label;
class SceneLoad;
class Slider;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

class StoryMission;

/// Tells the beginning or the end of the current mission, while the scene that follows it loads.
class StoryController final : public Component {
public:
    VELMORA_FIELDS(_targetCameraPathIndex, _storyPanel, _loadingParent, _missionTitle, _storyText,
                   _skipOrContinueButton, _loadingSlider, _trackSpeed, _virtualCamera, _secondsUntillStoryWillShow,
                   _secondUntillSkipButtonActivation)

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine Interpolate();
    Routine ShowStoryPanel();
    Routine StartLoadingTheNextScene();
    Routine ActivateSkipButton();
    void HandleLoadProgress();
    void CheckIfDialogIsOver();
    void SetButtonText(const std::string& text);
    void LoadNextScene();
    void FinishChapter();
    StoryMissions VoiceOver() const;

    int _targetCameraPathIndex = 1;
    Ref<Object> _storyPanel;
    Ref<Object> _loadingParent;
    Ref<Label> _missionTitle;
    Ref<Label> _storyText;
    Ref<Button> _skipOrContinueButton;
    Ref<Slider> _loadingSlider;
    float _trackSpeed = 0;  // path positions per second
    Ref<VirtualCamera> _virtualCamera;
    float _secondsUntillStoryWillShow = 3;
    /// Counted from when the panel is there and the next scene is ready.
    float _secondUntillSkipButtonActivation = 7;

    StoryMission* _storyMission = nullptr;
    bool _isStoryBeginning = true;
    int _nextSceneIndex = 0;
    std::shared_ptr<SceneLoad> _loadingOperation;
    bool _sceneLoadCompleted = false;
};

}  // namespace Velmora
