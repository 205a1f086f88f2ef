#pragma once

#include "engine/gesture/GestureMatcher.h"
#include "engine/gesture/Pen.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Velmora::Engine {

/// A widget to draw on with one finger. When the finger lifts, it reports which pattern the stroke was.
class DrawArea final : public WidgetPart, public PointerHandler {
public:
    void ClearLines();

    void Paint(WidgetPainter& painter) const override { pen.Draw(painter, _lines); }
    bool IsInteractable() const override { return interactable; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    VELMORA_FIELDS(pen)

    Pen pen;
    GestureMatcher matcher;
    bool interactable = true;
    Event<const GestureMatch&> onRecognized;
    Event<> onFailed;

private:
    void OnDisable() override { ClearLines(); }

    /// In the widget's space, so that a screen of any density asks for the same size of figure.
    std::vector<Stroke> _lines;
    std::optional<int> _finger;
};

}  // namespace Velmora::Engine
