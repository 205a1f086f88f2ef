/*
 * Shows a loading screen while a scene loads in the background, then fades it out. A request
 * raised by DataSceneManager reaches LoadLevel, which starts the Load routine; that moves the bar
 * once a frame until the load is done.
 */
#include "foundation/loading/LevelLoader.h"

#include "engine/platform/Time.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/flow/LoadingTooltipDatas.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {
namespace {

// The bar counts frames, not the work done.
constexpr float kProgressPerFrame = 0.01f;
constexpr float kLastProgress = 0.99f;

}  // namespace

void LevelLoader::OnCreate() {
    Singleton::OnCreate();
    // A second instance stops here, so it does not take over the listener below.
    if (Instance() != this) return;
    Owner().KeepAcrossScenes();
    _dataSceneManager->onLoadBehindScreen.Set(this, [this](int sceneIndex) { LoadLevel(sceneIndex, 0); });
}

void LevelLoader::OnQuit() {
    _dataSceneManager->ResetStates();
}

void LevelLoader::LoadLevel(int sceneIndex, float delay) {
    AudioManager::Instance().StopAmbientSound();
    _tooltipText->SetText(_loadingTooltipData->GetRandomToolTip());
    // Ends the earlier routine first, or two would drive the same bar and fade.
    StopRoutines();
    Start(Load(sceneIndex, delay));
}

Routine LevelLoader::Load(int sceneIndex, float delay) {
    co_await RealSeconds(delay);
    const std::shared_ptr<SceneLoad> load = Global<Stage>().LoadInBackground(sceneIndex);
    // Checked after the load has started, so the scene still loads without a screen.
    if (!_loadingScreen) co_return;

    _loadingScreen->SetActive(true);
    _canvasGroup->alpha = 1;
    for (float shown = 0; !load->IsDone(); co_await NextFrame()) {
        if (shown < kLastProgress) shown += kProgressPerFrame;
        ShowProgress(shown);
    }
    ShowProgress(1);
    co_await FadeOut();
}

Routine LevelLoader::FadeOut() {
    // At the default rate of 2 the fade takes half a second.
    for (float alpha = 1; (alpha -= Time::RealDelta() * _fadeRate) > 0; co_await NextFrame())
        _canvasGroup->alpha = alpha;
    _loadingScreen->SetActive(false);
}

void LevelLoader::ShowProgress(float progress) {
    _loadingSlider->SetValue(progress);
    _loadingText->SetText(fmt::format("{}%", RoundHalfEven(progress * 100)));
}

}  // namespace Velmora
