#pragma once

#include <map>

#include "engine/ui/HitTest.h"

namespace Velmora::Engine {

struct Touch;

/// Hands each frame's fingers, keys and wheel to the widgets.
class PointerRouter {
public:
    void Run();

private:
    /// Handlers are remembered one by one, so that each that saw a finger come also sees it go, even if hidden by then.
    using Handlers = std::vector<Ref<Component>>;

    struct Contact {
        Pointer pointer;
        Ref<Object> origin;
        Ref<Object> hovered;
        Handlers pressed, entered, dragged;
        bool hasMoved = false;
    };

    void Follow(Touch& touch);
    void FollowKeys();
    void PressByKey(const Widget& widget, std::string_view key);
    static void TurnWheel();

    static void Press(Contact& contact, const WidgetHit& hit);
    static void Move(Contact& contact);
    static void OfferDrag(Contact& contact);
    static void Hover(Contact& contact, Object* receiver);
    static void Release(Contact& contact, bool mayClick);

    std::map<int, Contact> _fingers;
    std::map<std::string, Contact, std::less<>> _keys;
    int _lastKeyId = -1000;
};

}  // namespace Velmora::Engine
