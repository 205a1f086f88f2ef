#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Image;
}  // namespace Velmora::Engine

namespace Velmora {

/// Lets the image on its object pulse between its own colour and another.
class ColorAnimator final : public Component {
public:
    void ActivateAnimation() { _animate = true; }
    void DeactivateAnimation();

    VELMORA_FIELDS(_targetColor, _speed, _animate)
    VELMORA_HANDLERS_WITH(Component, ActivateAnimation, DeactivateAnimation)

private:
    void OnStart() override;
    void OnUpdate() override;

    Color _targetColor;
    float _speed = 0;
    bool _animate = false;
    Ref<Image> _img;
    Color _startColor;
};

}  // namespace Velmora
