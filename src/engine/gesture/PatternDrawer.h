#pragma once

#include "engine/gesture/Pen.h"
#include "engine/ui/Widget.h"

namespace Velmora::Engine {

class GesturePattern;

/// Shows a pattern, as large as fits its widget.
class PatternDrawer : public WidgetPart {
public:
    void Paint(WidgetPainter& painter) const override;

    VELMORA_FIELDS(pattern, pen, traceSeconds)

    GesturePattern* pattern = nullptr;
    Pen pen;
    /// Above 0, it draws the pattern over and over, taking this long in real time.
    float traceSeconds = 0;
};

}  // namespace Velmora::Engine
