#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class ScrollView;
}  // namespace Velmora::Engine

namespace Velmora {

/// Rolls a scroll view from its top to its bottom, as for credits.
class AutoScrollview final : public Component {
public:
    VELMORA_FIELDS(_scrollRect, _onScrollEnded, _initialDelay)

    /// Raised in every frame after the end, until this is disabled.
    Event<> _onScrollEnded;

private:
    static constexpr float _scrollSpeed = 0.055f;

    void OnEnable() override;
    void OnUpdate() override;

    Ref<ScrollView> _scrollRect;
    float _initialDelay = 0;
    /// The view's normalised position. It starts above the top and ends below the bottom, which makes a pause at each.
    float _distance = 0;
    float _currentDelayTimer = 0;
};

}  // namespace Velmora
