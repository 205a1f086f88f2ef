#pragma once

#include "engine/ui/Control.h"

namespace Velmora::Engine {

/// A value from left to right. The handle and the fill move across the width of their parents.
class Slider final : public Control {
public:
    Slider() { sink = 0; }

    float Value() const { return _value; }
    float Min() const { return _min; }
    float Max() const { return _max; }
    /// Keeps the value within the range, and reports a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// Reports a change if the value no longer fits.
    void SetRange(float min, float max);
    void SetMax(float max) { SetRange(_min, max); }

    /// Where on the screen the handle is at that value.
    Vec2 HandlePoint(float value) const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool TakesDrag(const Pointer&) const override { return true; }

    VELMORA_FIELDS_WITH(Control, _min, _max, _value, wholeNumbers, _fill, _fillFrom, _handle, onValueChanged,
                        onPointerDown, onPointerUp, onEndDrag)
    VELMORA_HANDLERS_WITH(Control, SetValue, SetValueSilently)

    bool wholeNumbers = false;
    Event<float> onValueChanged;
    Event<> onPointerDown, onPointerUp;
    /// After `onPointerUp`, also when the value was set by a tap.
    Event<> onEndDrag;

private:
    void OnEnable() override { SetValueSilently(_value); }
    const Widget& Track() const;
    float Fraction(float value) const { return InverseLerp(_min, _max, value); }

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Widget> _fill;
    /// The value at which the fill starts, if not the lowest.
    std::optional<float> _fillFrom;
    Ref<Widget> _handle;
    /// From the finger to the middle of the handle that it holds, so that taking hold moves nothing.
    Vec2 _grip{0};
};

}  // namespace Velmora::Engine
