/*
 * Paints strokes as rows of overlapping sprites, spaced by the width of the line.
 */
#include "engine/gesture/Pen.h"

#include "engine/ui/WidgetPainter.h"

namespace Velmora::Engine {
namespace {

void Stamp(WidgetPainter& painter, const Sprite& nib, const Stroke& stroke, float width, Color color) {
    constexpr float kStampsPerWidth = 5;
    for (size_t i = 0; i < stroke.size(); ++i) {
        const Vec2 from = stroke[i > 0 ? i - 1 : 0], to = stroke[i];
        // Stamps lie less than a fifth of the width apart: 24 units at width 12 get 11. The first
        // point has no length behind it but still gets one, so a single touch leaves a dot.
        const int count = 1 + Truncate(glm::distance(from, to) * kStampsPerWidth / width);
        for (int stamp = 1; stamp <= count; ++stamp) {
            const Vec2 point = Lerp(from, to, static_cast<float>(stamp) / static_cast<float>(count));
            painter.DrawSprite(nib, {point - width / 2, point + width / 2}, {.color = color});
        }
    }
}

}  // namespace

void Pen::Draw(WidgetPainter& painter, const std::vector<Stroke>& strokes) const {
    if (!nib || width <= 0) return;
    // All outlines go down before any fill, or one stroke's outline would cut across another where
    // they cross.
    if (outline > 0)
        for (const Stroke& stroke : strokes) Stamp(painter, *nib, stroke, width + 2 * outline, outlineColor);
    for (const Stroke& stroke : strokes) Stamp(painter, *nib, stroke, width, color);
}

}  // namespace Velmora::Engine
