#pragma once

#include "engine/core/Color.h"
#include "engine/render/Visual.h"

namespace Velmora::Engine {

class Sprite;

/// A line through points.
class LineView final : public Visual {
public:
    void Paint(Painter& painter) const override;

    VELMORA_FIELDS_WITH(Visual, points, inWorldSpace, width, color, sprite, dash, gap, flat)

    std::vector<Vec3> points;
    /// Otherwise the points move with its object.
    bool inWorldSpace = true;
    float width = 0.1f;
    Color color = kWhite;
    /// Stretched over each dash, or over the whole of an unbroken line.
    const Sprite* sprite = nullptr;
    /// In metres. With no `dash` the line is unbroken.
    float dash = 0;
    float gap = 0;
    /// It lies level instead of facing the camera.
    bool flat = false;

private:
    void PaintDashes(Painter& painter, const std::vector<Vec3>& corners) const;
};

/// Shows a thin line over everything, in this frame or for that much game time. For finding faults.
void DrawDebugLine(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);
void PaintDebugLines(Painter& painter, Vec3 eye);

}  // namespace Velmora::Engine
