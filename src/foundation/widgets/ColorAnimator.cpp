#include "foundation/widgets/ColorAnimator.h"

#include "engine/platform/Time.h"
#include "engine/ui/Image.h"

namespace Velmora {

void ColorAnimator::OnStart() {
    _img = Owner().Get<Image>();
    _startColor = _img->color;
}

void ColorAnimator::OnUpdate() {
    if (!_animate) return;
    _img->color = Lerp(_startColor, _targetColor, static_cast<float>(std::abs(std::sin(Time::Now() * _speed))));
}

void ColorAnimator::DeactivateAnimation() {
    if (_img) _img->color = _startColor;
    _animate = false;
}

}  // namespace Velmora
