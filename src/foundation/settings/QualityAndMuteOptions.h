#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Label;
class Slider;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

/// The volume and quality sliders. It also puts the remembered settings into effect, so the title scene keeps it on an
/// object that is active from the start.
class QualityAndMuteOptions final : public Component {
public:
    static constexpr std::string_view kVolumeKey = "Volume";
    static constexpr std::string_view kFirstLoad = "FirstLoad";
    static constexpr std::string_view kQualityKey = "Quality";
    static constexpr int kLowQualitySettingsIndex = 0;
    static constexpr int kDefaultQualitySettingsIndex = 1;
    static constexpr int kHighQualitySettingsIndex = 2;

    void CheckForAppFirstLoadAndSetQuality();
    void SetQualitySettingsBasedOnMemory();
    void SetQualitySettings(int index);
    void UpdateQualityText();
    void QualitySliderAction(float value);
    void OnVolumeSliderAction(float value);

    VELMORA_FIELDS(_soundSlider, _qualitySlider, _title, _subtitle, _lowQualityMemoryThreshold,
                   _highQualityMemoryThreshold, _performanceTitle, _perofrmanceSubtitle, _normalTitle, _normalSubtitle,
                   _qualityTitle, _qualitySubtitle, _activeSettings, _inactiveSettings, _onSettingsChanged)

    /// The title's settings button while its panel is closed, and while it is open.
    const Sprite* _activeSettings = nullptr;
    const Sprite* _inactiveSettings = nullptr;
    Event<> _onSettingsChanged;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Slider> _soundSlider, _qualitySlider;
    Ref<Label> _title, _subtitle;
    /// In megabytes.
    int _lowQualityMemoryThreshold = 0;
    int _highQualityMemoryThreshold = 0;
    std::string _performanceTitle, _perofrmanceSubtitle;
    std::string _normalTitle, _normalSubtitle;
    std::string _qualityTitle, _qualitySubtitle;
};

}  // namespace Velmora
