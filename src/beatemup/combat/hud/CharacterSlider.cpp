#include "beatemup/combat/hud/CharacterSlider.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Velmora {

void HealthImageBackground::UpdateSprite(float targetValue, Image& targetImage) const {
    if (targetValue > kHighHealthTreshold)
        targetImage.SetSprite(_highHealthSprite);
    else
        targetImage.SetSprite(targetValue > kMediumHealthTreshold ? _mediumHealthSprite : _lowHealthSprite);
}

void CharacterSlider::UpdateSlider(float value) const {
    if (!_sliderStaticImageFill) return;
    _sliderStaticImageFill->fillAmount = value;
    _sliderBackground.UpdateSprite(value, *_sliderStaticImageFill);
    // A percentage half way between two whole ones shows the higher, as fixed-point formatting rounds.
    if (_sliderTextValue) _sliderTextValue->SetText(fmt::format("{:.0f}%", std::round(value * 100)));
}

}  // namespace Velmora
