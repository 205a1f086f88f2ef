#pragma once

#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace Velmora::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

/// A sprite for each of three levels of health.
struct HealthImageBackground {
    static constexpr float kHighHealthTreshold = 0.75f;
    static constexpr float kMediumHealthTreshold = 0.25f;

    /// `targetValue` is the share of health that is left.
    void UpdateSprite(float targetValue, Image& targetImage) const;

    VELMORA_FIELDS(_highHealthSprite, _mediumHealthSprite, _lowHealthSprite)

    const Sprite* _highHealthSprite = nullptr;
    const Sprite* _mediumHealthSprite = nullptr;
    const Sprite* _lowHealthSprite = nullptr;
};

/// A health bar with its percentage.
struct CharacterSlider {
    void UpdateSlider(float value) const;

    VELMORA_FIELDS(_sliderStaticImageFill, _effectBar, _sliderTextValue, _sliderBackground)

    Ref<Image> _sliderStaticImageFill;
    /// Lies behind the fill and shows what the latest hits took.
    Ref<Image> _effectBar;
    Ref<Label> _sliderTextValue;
    HealthImageBackground _sliderBackground;
};

}  // namespace Velmora
