#pragma once

#include "engine/core/Math.h"

namespace Velmora::Engine {

class Object;

/// One finger, the mouse, or a key standing in for a finger. Points are pixels from the bottom left.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    /// How far it has moved since the last frame.
    Vec2 delta{0};
    Vec2 start{0};
};

/// What a component on a widget derives from, beside `Component`, to be touched. A touch goes to the handlers of the
/// nearest object that has any, from the widget under it upward, and stays with that object until it ends.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// One that is not still keeps touches from what lies behind it.
    virtual bool IsInteractable() const { return true; }
    /// Narrows the touch area from the widget's rectangle to any shape.
    virtual bool Covers(Vec2 /*screenPoint*/) const { return true; }

    virtual void OnPointerDown(const Pointer&) {}
    /// In place of `OnPointerDown` and all that follows it, while its object is not interactable.
    virtual void OnPointerRefused(const Pointer&) {}
    virtual void OnPointerMove(const Pointer&) {}
    /// The finger was lifted, wherever it was, or a drag has been taken over by an object further up.
    virtual void OnPointerUp(const Pointer&) {}
    /// After `OnPointerUp`, if the finger was lifted over the object on which it came down.
    virtual void OnClick(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

    /// Asked once a finger has moved a little, from the pressed object upward, until one agrees.
    virtual bool TakesDrag(const Pointer&) const { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    /// False passes the notches on upward.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

/// Whether a touch at that point would land on a widget rather than in the world.
bool IsOverInterface(Vec2 screenPoint);

}  // namespace Velmora::Engine
