#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace Velmora::Engine {

class Canvas;
class LayoutGroup;
class Mask;
class WidgetPainter;
class Sprite;
class Widget;

/// What a widget inherits from those above it, and hands on.
struct WidgetState {
    /// The outermost canvas, on whose surface `clip` lies.
    const Canvas* canvas = nullptr;
    int order = 0;
    Rect clip{Vec2(-kUnbounded), Vec2(kUnbounded)};
    const Mask* shapedMask = nullptr;
    float alpha = 1;
    bool touchable = true;
    bool interactable = true;

    // These change only the picture, never where a touch goes.
    Color tint;
    float grey = 0;
    Vec2 nudge{0};
    /// Shown by the image of this one widget in place of its own sprite.
    const Sprite* sprite = nullptr;
};

/// A component that takes part in its widget's size, look or touches.
class WidgetPart : public Component {
public:
    Widget& OwnWidget() const;

    /// The size that it would like, given at most that width.
    virtual Vec2 NaturalSize(float /*width*/) { return Vec2(0); }
    /// The widget and all inside it have their places.
    virtual void OnArranged() {}
    /// Changes the state of this widget and all inside it.
    virtual void Adjust(WidgetState&) const {}
    /// Changes the state of those inside only.
    virtual void AdjustInside(WidgetState&) const {}
    virtual void Paint(WidgetPainter&) const {}
    virtual bool StopsTouches() const { return false; }

protected:
    /// Asks for a new layout before the next is needed.
    void Invalidate() const;
};

/// The rectangle of an object on a canvas, in canvas units. An object without one is given one that fills its parent.
///
/// Layout puts the object at the rectangle's pivot. Once code has moved the object elsewhere, layout leaves it there,
/// unless it is in a layout group or its offset is set.
class Widget final : public WidgetPart {
public:
    /// The object's widget, made if need be.
    static Widget& Of(Object& object);

    Vec2 Size() const { return _rect.Size(); }
    /// Around the object's own origin.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    /// 0 on an axis asks for the natural size.
    void SetSize(Vec2 size);
    void SetAnchor(Vec2 min, Vec2 max);

    Vec2 ToScreen(Vec2 localPoint) const;
    /// Nothing if the point's ray misses the plane of a canvas in the world.
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    Rect ScreenRect() const;
    /// The rectangle, grown to `touchArea`.
    Rect TouchRect() const;

    // For layout groups.
    Vec2 GivenSize() const { return _size; }
    /// The size that it asks for, margins included, given at most that width.
    Vec2 Measure(float width) const;
    /// Takes a place, margins included, in its parent's space.
    void Occupy(const Rect& slot);

    const std::vector<Widget*>& Children() const { return _children; }
    const std::vector<WidgetPart*>& Parts() const { return _parts; }

    VELMORA_FIELDS(_anchor, _pivot, _offset, _size, _margin, _maxWidth, flex, floating, touchable, touchArea, key)
    VELMORA_HANDLERS(SetOffset, SetSize)

    /// Its share of the space left over in a row or column.
    float flex = 0;
    /// Placed by its anchor even inside a layout group.
    bool floating = false;
    /// False lets touches pass through it and all inside it.
    bool touchable = true;
    Vec2 touchArea{0};
    /// Keys that press it as a finger would: "Space" or "A, Left".
    std::string key;

private:
    friend class Canvas;

    void Gather(const Canvas& canvas);
    void ArrangeIn(const Rect& parent);
    void Place(const Rect& rect, bool overridesCode);
    void Resize(Vec2 size);
    Vec2 Pivot() const { return _pivot.value_or(Alignment{}).point; }

    std::optional<Anchor> _anchor;
    std::optional<Alignment> _pivot;
    Vec2 _offset{0};
    Vec2 _size{0};
    Insets _margin;
    float _maxWidth = kUnbounded;

    Rect _rect;
    /// Where layout puts the object, before the offset.
    Vec2 _home{0};
    /// Where layout last put the object.
    Vec2 _written{0};
    Ref<const Canvas> _canvas;
    LayoutGroup* _group = nullptr;
    std::vector<WidgetPart*> _parts;
    std::vector<Widget*> _children;
};

}  // namespace Velmora::Engine
