#pragma once

#include <span>

#include "engine/render/FlatBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"

namespace Velmora::Engine {

/// The side of a line to which `inward` points.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;
};

/// What lies inside all the half planes; with none, everything.
using Region = std::vector<HalfPlane>;
std::array<HalfPlane, 4> SidesOf(const Rect& rect);

struct Brush {
    Color color;
    /// In the widget's space. Nothing is drawn outside it.
    std::span<const HalfPlane> region;
    float glow = 0;
    bool outsideMask = false;
};

/// Turns the widgets into triangles. Rectangular clips are cut out of the triangles themselves, so a draw call ends
/// only at a fourth texture, a shaped mask or a canvas in the world.
class WidgetPainter {
public:
    void DrawAll();

    // For `WidgetPart::Paint`. Places are in the space of the widget that is being painted.
    const WidgetState& State() const { return _shown->state; }
    const Rect& Area() const { return _shown->widget->LocalRect(); }
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Brush& brush, float borderScale = 1);
    void DrawRect(const Rect& rect, Color color);
    void DrawGlyph(const Font& font, unsigned glyph, Vec2 pen, float size, float outline, Color color);

private:
    void PaintAll(const std::vector<ShownWidget>& widgets);
    void Begin(const ShownWidget& shown);
    void ChangeMask(const ShownWidget* masking);
    /// `area` has the texture's top left corner first.
    void DrawQuad(const Rect& rect, const Rect& area, const Texture* texture, const Brush& brush);
    /// Makes the last call one that can draw with that texture, and gives the texture's place in it.
    std::uint8_t Prepare(const Texture* texture, Stencil stencil);

    GlyphAtlas _glyphs;
    FlatBatch _batch;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<FlatCall> _calls;

    const ShownWidget* _shown = nullptr;
    Mat4 _toSurface{1};
    std::optional<Mat4> _surfaceToWorld;
    /// Pixels of a glyph in one unit of the widget.
    float _glyphDensity = 1;
    /// The widget is neither turned nor scaled, so glyphs can lie exactly on the screen's pixels.
    bool _isOnGrid = false;
    /// The widget whose shape is in the stencil buffer.
    const ShownWidget* _masking = nullptr;
    Stencil _stencil = Stencil::Ignore;
};

}  // namespace Velmora::Engine
