/*
 * Keeps a value within a range and shows it through the anchors of a handle and a fill. Touches
 * are converted to a value along the track and go through `SetValue`, which raises the change
 * event; `SetValueSilently` does the limiting and the drawing.
 */
#include "engine/ui/Slider.h"

namespace Velmora::Engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after limiting and rounding, so pushing past the end raises nothing.
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    _value = std::max(_min, std::min(value, _max));
    if (wholeNumbers) _value = static_cast<float>(RoundHalfEven(_value));
    const float at = Fraction(_value);
    if (_handle) _handle->SetAnchor({at, 0.5f}, {at, 0.5f});
    if (!_fill) return;
    const float from = Fraction(_fillFrom.value_or(_min));
    // From -10 to 10 with the fill starting at 0, a value of -5 spans 0.25 to 0.5.
    _fill->SetAnchor({std::min(from, at), 0}, {std::max(from, at), 1});
    _fill->Owner().SetActive(from != at);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Setting the same value again also moves the handle and fill to suit the new range.
    SetValue(_value);
}

const Widget& Slider::Track() const {
    const Widget* const moved = _handle ? _handle : _fill;
    return moved ? Widget::Of(*moved->Owner().Parent()) : OwnWidget();
}

Vec2 Slider::HandlePoint(float value) const {
    const Rect& rect = Track().LocalRect();
    return Track().ToScreen({Lerp(rect.min.x, rect.max.x, Fraction(value)), rect.Centre().y});
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    const bool holdsHandle = _handle && _handle->ScreenRect().Contains(pointer.position);
    // Held at 104 with its middle at 100, the grip is -4, so a finger at 114 puts the middle at
    // 110.
    _grip = holdsHandle ? HandlePoint(_value) - pointer.position : Vec2(0);
    onPointerDown.Raise();
    if (!holdsHandle) OnPointerMove(pointer);
}

void Slider::OnPointerMove(const Pointer& pointer) {
    const Rect& rect = Track().LocalRect();
    if (const auto point = Track().FromScreen(pointer.position + _grip))
        SetValue(Lerp(_min, _max, InverseLerp(rect.min.x, rect.max.x, point->x)));
}

void Slider::OnPointerUp(const Pointer& pointer) {
    Control::OnPointerUp(pointer);
    onPointerUp.Raise();
    onEndDrag.Raise();
}

}  // namespace Velmora::Engine
