#pragma once

#include "engine/ui/Widget.h"

// Components that act on a widget and everything inside it.
namespace Velmora::Engine {

/// Fades it. At alpha 0 it is neither seen nor touched.
class FadeGroup final : public WidgetPart {
public:
    void SetAlpha(float value) { alpha = value; }
    void Adjust(WidgetState& state) const override;

    VELMORA_FIELDS(alpha, interactable, blocksTouches)
    VELMORA_HANDLERS(SetAlpha)

    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

/// Cuts what is inside off at the widget's rectangle or, given a shape, at that sprite's outline.
class Mask final : public WidgetPart {
public:
    void AdjustInside(WidgetState& state) const override;

    VELMORA_FIELDS(shape)

    const Sprite* shape = nullptr;
};

/// Slides and fades it in whenever it is shown, paused or not. It can be touched from the first moment.
class Appear final : public WidgetPart {
public:
    void Adjust(WidgetState& state) const override;

    VELMORA_FIELDS(_from, _seconds)

private:
    void OnEnable() override;

    Vec2 _from{0, -28};
    float _seconds = 0.18f;
    double _shownAt = 0;
};

/// Shifts it, while it would stick out of the safe area, by as much as brings it back in.
class KeepOnScreen final : public WidgetPart {
public:
    /// Gives it the offset from which it is shifted, in place of the widget's own.
    void Rest(Vec2 offset);

private:
    void OnLateUpdate() override;

    Vec2 _shift{0};
};

/// Narrows a state's clip to a widget's rectangle.
void ClipTo(const Widget& widget, WidgetState& state);

}  // namespace Velmora::Engine
