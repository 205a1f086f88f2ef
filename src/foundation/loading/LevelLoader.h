#pragma once

#include "foundation/base/Singleton.h"

namespace Velmora::Engine {
class FadeGroup;
class Label;
class Slider;
}  // namespace Velmora::Engine

namespace Velmora {

class DataSceneManager;
class LoadingTooltipDatas;

/// The loading screen. It outlasts scenes and runs on real time, since a scene may be left while the game is paused.
class LevelLoader final : public Singleton<LevelLoader> {
public:
    /// Takes the place of a load that is still under way.
    void LoadLevel(int sceneIndex, float delay);
    bool IsShown() const { return _loadingScreen && _loadingScreen->IsActive(); }

    VELMORA_FIELDS(_dataSceneManager, _loadingTooltipData, _loadingScreen, _loadingSlider, _loadingText, _tooltipText,
                   _canvasGroup, _fadeRate)

private:
    void OnCreate() override;
    void OnQuit() override;

    Routine Load(int sceneIndex, float delay);
    Routine FadeOut();
    void ShowProgress(float progress);

    DataSceneManager* _dataSceneManager = nullptr;
    LoadingTooltipDatas* _loadingTooltipData = nullptr;
    Ref<Object> _loadingScreen;
    Ref<Slider> _loadingSlider;
    Ref<Label> _loadingText;
    Ref<Label> _tooltipText;
    Ref<FadeGroup> _canvasGroup;
    float _fadeRate = 2;  // alpha per second
};

}  // namespace Velmora
