/*
 * Alters the state that is handed down a tree of widgets, to fade, clip or slide in what is there.
 * KeepOnScreen instead moves the widget's own offset, late in the update.
 */
#include "engine/ui/Groups.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/ui/Canvas.h"

namespace Velmora::Engine {

void FadeGroup::Adjust(WidgetState& state) const {
    state.alpha *= Clamp01(alpha);
    state.interactable &= interactable;
    state.touchable &= blocksTouches;
}

void Mask::AdjustInside(WidgetState& state) const {
    if (shape)
        state.shapedMask = this;
    else
        ClipTo(OwnWidget(), state);
}

void Appear::OnEnable() {
    _shownAt = Time::RealNow();
}

void Appear::Adjust(WidgetState& state) const {
    // Halfway through, `left` is 0.5: the alpha is at 0.75 and an offset of -28 is down to -3.5.
    const float left = 1 - Clamp01(static_cast<float>(Time::RealNow() - _shownAt) / _seconds);
    state.tint.a *= 1 - left * left;
    state.nudge += _from * left * left * left;
}

void KeepOnScreen::OnLateUpdate() {
    Canvas::LayOutAll();
    Widget& widget = OwnWidget();
    // Takes the last shift off first, so that the widget is measured from its resting place and
    // the shift can shrink again.
    widget.SetOffset(widget.Offset() - _shift);
    const Rect rect = widget.ScreenRect(), screen = Screen::SafeArea();
    _shift =
        (glm::max(screen.min - rect.min, Vec2(0)) + glm::min(screen.max - rect.max, Vec2(0))) / Canvas::PixelsPerUnit();
    widget.SetOffset(widget.Offset() + _shift);
}

void KeepOnScreen::Rest(Vec2 offset) {
    OwnWidget().SetOffset(offset + _shift);
}

void ClipTo(const Widget& widget, WidgetState& state) {
    const Rect rect = state.canvas->SurfaceRect(widget);
    // The nudge is in canvas units, the clip in those of the surface.
    const Vec2 nudge = state.nudge * state.canvas->SurfaceScale();
    state.clip = Overlap(state.clip, {rect.min + nudge, rect.max + nudge});
}

}  // namespace Velmora::Engine
