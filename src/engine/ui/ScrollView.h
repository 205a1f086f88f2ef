#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Velmora::Engine {

/// A window onto a larger child, which is anchored to its top or, scrolling sideways, to its left.
class ScrollView final : public WidgetPart, public PointerHandler {
public:
    Widget& Content() const { return *_content; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 NormalisedPosition() const;
    /// Takes in what has just been added to the content.
    void SetNormalisedPosition(Vec2 position);
    void ScrollToStart() { SetNormalisedPosition({0, 1}); }
    /// Scrolls no further than it must for a widget inside to be seen whole.
    void Reveal(const Widget& widget);
    bool Scrolls() const { return _scrolls; }
    /// Off, the content stays where it is under a finger or the wheel, and is still clipped; code can still move it.
    void SetScrolls(bool scrolls);

    Vec2 NaturalSize(float width) override;
    void OnArranged() override;
    void AdjustInside(WidgetState& state) const override;
    void Paint(WidgetPainter& painter) const override;
    void OnPointerDown(const Pointer&) override { _velocity = 0; }
    bool TakesDrag(const Pointer&) const override { return _scrolls && Range() > 0; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { _isDragged = false; }
    bool OnWheel(float notches) override;

    VELMORA_FIELDS(_content, _horizontal, _scrolls, _maxHeight, _trackSprite, _barSprite)
    VELMORA_HANDLERS_WITH(Component, ScrollToStart)

private:
    void OnLateUpdate() override;
    int Axis() const { return _horizontal ? 0 : 1; }
    /// The way in which the content moves as it scrolls on.
    Vec2 Onward() const { return _horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
    float Range() const;
    void ScrollTo(float distance);

    Ref<Widget> _content;
    bool _horizontal = false;
    bool _scrolls = true;
    /// Without a height of its own, it is as high as its content, up to this.
    float _maxHeight = 0;
    const Sprite* _trackSprite = nullptr;
    const Sprite* _barSprite = nullptr;

    /// From the start, in units.
    float _distance = 0;
    float _velocity = 0;
    bool _isDragged = false;
    float _distanceLastFrame = 0;
};

}  // namespace Velmora::Engine
