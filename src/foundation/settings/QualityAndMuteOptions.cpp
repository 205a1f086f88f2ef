/*
 * Puts the stored quality and volume into effect and ties them to their sliders. `OnCreate` sets
 * the quality, which the first run may choose by the device's memory; `OnStart` sets the volume
 * and then begins to listen to the sliders. A new quality goes to the renderer and the preferences
 * and is announced to other panels, while `AudioManager` applies and stores the volume.
 */
#include "foundation/settings/QualityAndMuteOptions.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void QualityAndMuteOptions::OnCreate() {
    Renderer::SetQuality(Preferences::GetInt(kQualityKey, kDefaultQualitySettingsIndex));
    CheckForAppFirstLoadAndSetQuality();
    _qualitySlider->SetValueSilently(static_cast<float>(Renderer::Quality()));
}

void QualityAndMuteOptions::OnStart() {
    constexpr float kSilentDecibels = -80;
    // The slider works in decibels: a stored 5 becomes 0, and a stored -100 becomes -80.
    const float volume = std::clamp(Preferences::GetFloat(kVolumeKey), kSilentDecibels, 0.0f);
    _soundSlider->SetValueSilently(volume);
    OnVolumeSliderAction(volume);
    UpdateQualityText();
    _qualitySlider->onValueChanged.Add(this, &QualityAndMuteOptions::QualitySliderAction);
    _soundSlider->onValueChanged.Add(this, &QualityAndMuteOptions::OnVolumeSliderAction);
}

void QualityAndMuteOptions::CheckForAppFirstLoadAndSetQuality() {
    // The flag limits the choice by memory to one run, so that it cannot replace what the player
    // picks later.
    if (Preferences::GetInt(kFirstLoad) != 0) return;
    SetQualitySettingsBasedOnMemory();
    Preferences::SetInt(kFirstLoad, 1);
}

void QualityAndMuteOptions::SetQualitySettingsBasedOnMemory() {
    const int memory = Device::MemoryMegabytes();
    // Memory from the low threshold to the high one, both included, leaves the current quality as
    // it is and stores nothing.
    if (memory < _lowQualityMemoryThreshold)
        SetQualitySettings(kLowQualitySettingsIndex);
    else if (memory > _highQualityMemoryThreshold)
        SetQualitySettings(kHighQualitySettingsIndex);
}

void QualityAndMuteOptions::SetQualitySettings(int index) {
    Renderer::SetQuality(index);
    Preferences::SetInt(kQualityKey, index);
    _onSettingsChanged.Raise();
}

void QualityAndMuteOptions::UpdateQualityText() {
    const int level = Renderer::Quality();
    // The level is the index, so `at` throws for one outside 0 to 2.
    _title->SetText(std::array{_performanceTitle, _normalTitle, _qualityTitle}.at(level));
    _subtitle->SetText(std::array{_perofrmanceSubtitle, _normalSubtitle, _qualitySubtitle}.at(level));
}

void QualityAndMuteOptions::QualitySliderAction(float value) {
    SetQualitySettings(Truncate(value));
    UpdateQualityText();
}

void QualityAndMuteOptions::OnVolumeSliderAction(float value) {
    AudioManager::Instance().ModifyAllVolumes(value);
}

}  // namespace Velmora
