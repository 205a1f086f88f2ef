#include "engine/ui/Control.h"

namespace Velmora::Engine {
namespace {

constexpr Color kPressedTint{0.86f, 0.84f, 0.82f, 1};

void GreyOut(WidgetState& state) {
    state.grey = 0.9f;
    state.tint = state.tint * Color{0.85f, 0.85f, 0.85f, 1};
}

void Sink(WidgetState& state, float depth) {
    state.nudge.y -= depth;
    state.tint = state.tint * kPressedTint;
}

}  // namespace

// A sprite for the state is already drawn sunk or grey, so then only what lies on it has to follow.
void Control::Adjust(WidgetState& state) const {
    if (!interactable) {
        state.sprite = disabledSprite;
        if (greysOut && !disabledSprite) GreyOut(state);
    } else if (IsPressed()) {
        state.sprite = pressedSprite;
        if (sink > 0 && !pressedSprite) Sink(state, sink);
    }
}

void Control::AdjustInside(WidgetState& state) const {
    if (!interactable && disabledSprite) GreyOut(state);
    if (interactable && IsPressed() && pressedSprite) Sink(state, sink);
}

}  // namespace Velmora::Engine
