/*
 * Moves a child widget behind a clipped window by one number, `_distance`, counted from the start.
 * Dragging, the wheel, gliding and calls from code all end in `ScrollTo`, which clamps that number
 * and offsets the content. Dragging also feeds `_velocity`, which `OnLateUpdate` uses to glide on
 * once the finger has gone.
 */
#include "engine/ui/ScrollView.h"

#include "engine/platform/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Groups.h"
#include "engine/ui/WidgetPainter.h"

namespace Velmora::Engine {

float ScrollView::Range() const {
    const float excess = _content->Size()[Axis()] - OwnWidget().Size()[Axis()];
    // An excess of one unit or less counts as a fit, so 300.5 in 300 does not scroll.
    return excess > 1 ? excess : 0;
}

Vec2 ScrollView::NormalisedPosition() const {
    const float share = InverseLerp(0, Range(), _distance);
    // Vertical distance grows downward while positions count from the bottom: 50 of 200 gives y =
    // 0.75.
    return _horizontal ? Vec2(share, 1) : Vec2(0, 1 - share);
}

void ScrollView::SetNormalisedPosition(Vec2 position) {
    // `Range` reads sizes, which must be up to date before the position is turned into a distance.
    Canvas::LayOutAll();
    _velocity = 0;
    ScrollTo(Range() * (_horizontal ? position.x : 1 - position.y));
}

void ScrollView::Reveal(const Widget& widget) {
    Canvas::LayOutAll();
    const Rect rect = BoundsOf(widget.LocalRect(), [&](Vec2 corner) {
        return Vec2(Owner().ToLocal(widget.Owner().ToWorld(Vec3(corner, 0))));
    });
    const Rect& view = OwnWidget().LocalRect();
    // With a view from 0 to 300, a widget from -50 to -10 gives a shift of 50, and one already
    // inside gives 0.
    const Vec2 shift = glm::max(view.min - rect.min, Vec2(0)) + glm::min(view.max - rect.max, Vec2(0));
    _velocity = 0;
    ScrollTo(_distance + glm::dot(shift, Onward()));
}

void ScrollView::SetScrolls(bool scrolls) {
    _scrolls = scrolls;
    // A glide under way would otherwise carry on.
    if (!scrolls) _velocity = 0;
}

void ScrollView::ScrollTo(float distance) {
    _distance = std::clamp(distance, 0.0f, Range());
    _content->SetOffset(Onward() * _distance);
}

Vec2 ScrollView::NaturalSize(float width) {
    return {0, _maxHeight > 0 ? std::min(_content->Measure(width).y, _maxHeight) : 0};
}

void ScrollView::OnArranged() {
    // Sizes may have changed, so the old distance is clamped to the new range.
    ScrollTo(_distance);
}

void ScrollView::AdjustInside(WidgetState& state) const {
    ClipTo(OwnWidget(), state);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!_scrolls) return;
    const auto from = OwnWidget().FromScreen(pointer.position - pointer.delta);
    const auto to = OwnWidget().FromScreen(pointer.position);
    // The first movement of a drag starts the speed measurement from here, not from a distance
    // left over from earlier.
    if (!std::exchange(_isDragged, true)) _distanceLastFrame = _distance;
    if (from && to) ScrollTo(_distance + glm::dot(*to - *from, Onward()));
}

bool ScrollView::OnWheel(float notches) {
    constexpr float kNotch = 70;
    if (!_scrolls) return false;
    _velocity = 0;
    ScrollTo(_distance - notches * kNotch);
    // Taken even at either end, so an outer view does not start scrolling instead.
    return true;
}

void ScrollView::OnLateUpdate() {
    constexpr float kFlickSeconds = 0.2f, kGlideSeconds = 1.3f, kSlowest = 8;
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (_isDragged) {
        // A finger that rests gives 0 here, so the speed fades before release.
        const float moved = _distance - std::exchange(_distanceLastFrame, _distance);
        _velocity = Lerp(_velocity, moved / seconds, DampFactor(kFlickSeconds, seconds));
    } else if (std::abs(_velocity) > kSlowest) {
        ScrollTo(_distance + _velocity * seconds);
        _velocity *= 1 - DampFactor(kGlideSeconds, seconds);
    }
}

void ScrollView::Paint(WidgetPainter& painter) const {
    constexpr float kShortestBar = 40;
    if (!_barSprite || Range() <= 0) return;
    const int axis = Axis();
    Vec2 size = painter.Area().Size();
    // The bar sprite's width is the thickness in both directions.
    size[1 - axis] = _barSprite->size.x;
    const Rect track = AlignedIn(painter.Area(), size, {1, 0});
    if (_trackSprite) painter.DrawSprite(*_trackSprite, track, {});
    // A view of 300 on content of 900 gives a bar of 100.
    size[axis] = std::max(kShortestBar, size[axis] * size[axis] / _content->Size()[axis]);
    painter.DrawSprite(*_barSprite, AlignedIn(track, size, NormalisedPosition()), {});
}

}  // namespace Velmora::Engine
