#pragma once

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/gesture/Stroke.h"

namespace Velmora::Engine {

class Sprite;
class WidgetPainter;

/// Draws strokes on a widget by stamping a round sprite along them.
struct Pen {
    void Draw(WidgetPainter& painter, const std::vector<Stroke>& strokes) const;

    VELMORA_FIELDS(nib, width, color, outline, outlineColor)

    const Sprite* nib = nullptr;
    float width = 12;
    Color color;
    float outline = 0;
    Color outlineColor = kBlack;
};

}  // namespace Velmora::Engine
