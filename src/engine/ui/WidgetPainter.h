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

/// Turns the widgets into triangles. Rectangular clips are cut out of the triangles themselves, and a draw call holds
/// one page. Whatever covers none of what was drawn since joins the last call of its page, so that the calls end
/// only where what is drawn over changes the page, at a shaped mask, and between the screen and the world, where
/// the canvases' triangles are laid.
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
    /// Finds or makes the call that draws that piece, with that texture, in the right order.
    size_t Prepare(const Texture* texture, Stencil stencil, const Rect& bounds);
    /// Lays the pieces' triangles out call by call.
    void IndexCalls();

    /// A convex polygon, its corners in turn from `firstVertex`.
    struct Piece {
        size_t call;
        std::uint32_t firstVertex, corners;
    };

    GlyphAtlas _glyphs;
    FlatBatch _batch;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<FlatCall> _calls;
    /// What each call covers, in the space of the surface.
    std::vector<Rect> _callBounds;
    std::vector<Piece> _pieces;

    const ShownWidget* _shown = nullptr;
    Mat4 _toSurface{1};
    std::optional<Mat4> _surfaceToWorld;
    /// The main camera's, for the place on the screen of what is drawn in the world.
    std::optional<Mat4> _worldToClip;
    /// Pixels of a glyph in one unit of the widget.
    float _glyphDensity = 1;
    /// The widget is neither turned nor scaled, so glyphs can lie exactly on the screen's pixels.
    bool _isOnGrid = false;
    /// The widget whose shape is in the stencil buffer.
    const ShownWidget* _masking = nullptr;
    Stencil _stencil = Stencil::Ignore;
};

}  // namespace Velmora::Engine
