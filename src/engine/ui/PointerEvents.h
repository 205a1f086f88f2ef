#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Velmora::Engine {

/// Passes what fingers do to a widget on to event lists. With none, it only keeps touches from what lies behind it.
class PointerEvents final : public Component, public PointerHandler {
public:
    void OnPointerDown(const Pointer&) override { onDown.Raise(); }
    void OnPointerRefused(const Pointer&) override { onRefused.Raise(); }
    void OnPointerUp(const Pointer&) override { onUp.Raise(); }
    void OnClick(const Pointer&) override { onClick.Raise(); }
    void OnPointerEnter(const Pointer&) override { onEnter.Raise(); }
    void OnPointerExit(const Pointer&) override { onExit.Raise(); }
    bool TakesDrag(const Pointer&) const override { return !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }
    void OnDrag(const Pointer& pointer) override { onDrag.Raise(pointer.delta); }
    void OnDragEnd(const Pointer&) override { onEndDrag.Raise(); }

    VELMORA_FIELDS(onDown, onRefused, onUp, onClick, onEnter, onExit, onDrag, onEndDrag)

    Event<> onDown, onRefused, onUp, onClick, onEnter, onExit;
    /// With the movement in pixels.
    Event<Vec2> onDrag;
    Event<> onEndDrag;
};

}  // namespace Velmora::Engine
