#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Velmora::Engine {

/// A widget that the player works. It sinks while pressed and greys out while it is not interactable.
class Control : public WidgetPart, public PointerHandler {
public:
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const override { return interactable; }
    bool IsPressed() const { return _fingers > 0; }

    void Adjust(WidgetState& state) const override;
    void AdjustInside(WidgetState& state) const override;
    void OnPointerDown(const Pointer&) override { ++_fingers; }
    void OnPointerUp(const Pointer&) override { --_fingers; }

    VELMORA_FIELDS(interactable, pressedSprite, disabledSprite, sink, greysOut)
    VELMORA_HANDLERS_WITH(Component, SetInteractable)

    bool interactable = true;
    /// Shown by the image on the same object.
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    /// How far it goes down. With 0 it does not darken either.
    float sink = 3;
    bool greysOut = true;
    /// The player has worked it. Raised ahead of its own event, for a sound.
    Event<> onUsed;

private:
    int _fingers = 0;
};

}  // namespace Velmora::Engine
