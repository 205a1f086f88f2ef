#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace Velmora::Engine {

struct WidgetHit {
    /// The widget in front at the point; null if the touch passes on to the world.
    Object* widget = nullptr;
    /// The nearest object from there upward that has pointer handlers, if any.
    Object* receiver = nullptr;
    /// The receiver would answer.
    bool interactable = false;
};

/// Where a touch at a point of the screen would go.
WidgetHit HitTest(Vec2 screenPoint);
/// An object's live handlers.
std::vector<PointerHandler*> HandlersOf(const Object& object);
/// The nearest object from this one upward that has any.
Object* ReceiverOf(Object* object);
bool WouldAnswer(const Object& receiver);

}  // namespace Velmora::Engine
