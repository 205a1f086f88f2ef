/*
 * Paints the shown widgets into one list of vertices and a list of draw calls, then draws them.
 * Begin sets the transforms and state that the drawing methods rely on, so it precedes every
 * widget's parts and every mask. The drawing methods end in DrawQuad, which clips a quad, has
 * Prepare choose its call and records a piece. Since a piece may join an earlier call, the indices
 * are laid out only after all painting is done.
 */
#include "engine/ui/WidgetPainter.h"

#include "engine/camera/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Groups.h"

namespace Velmora::Engine {
namespace {

/// A quad and what is left of it after cuts, each of which can add one corner.
struct Polygon {
    struct Corner {
        Vec2 point, uv;
    };

    // Cuts the polygon along one line and keeps the inward side. A cut of a convex shape adds at
    // most one corner, so the 16 places hold the quad's 4, 4 more for the clip and 8 for a brush's
    // region.
    void Keep(const HalfPlane& side) {
        const auto depth = [&](const Corner& corner) { return glm::dot(corner.point - side.point, side.inward); };
        if (std::all_of(corners.begin(), corners.begin() + count, [&](const Corner& c) { return depth(c) >= 0; }))
            return;
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count; ++i) {
            const Corner &a = whole.corners[i], &b = whole.corners[(i + 1) % whole.count];
            if (depth(a) >= 0) corners.at(count++) = a;
            if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
            // The depth is linear along the edge, so depths of 3 and -1 cross the line at t = 3 /
            // 4.
            const float t = depth(a) / (depth(a) - depth(b));
            corners.at(count++) = {Lerp(a.point, b.point, t), Lerp(a.uv, b.uv, t)};
        }
    }

    std::array<Corner, 16> corners;
    size_t count = 0;
};

std::uint8_t Byte(float fraction) {
    return static_cast<std::uint8_t>(Clamp01(fraction) * 255);
}

}  // namespace

std::array<HalfPlane, 4> SidesOf(const Rect& rect) {
    return {{{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.max, {-1, 0}}, {rect.max, {0, -1}}}};
}

void WidgetPainter::DrawAll() {
    const Camera* const camera = Camera::Main();
    _worldToClip = camera ? std::optional(camera->ProjectionMatrix() * camera->ViewMatrix()) : std::nullopt;
    const std::vector<ShownWidget> widgets = Canvas::ShownWidgets();
    PaintAll(widgets);
    // A restart of the atlas outdates the glyph areas already written into vertices. PaintAll
    // clears its lists first, so the second pass replaces the first.
    if (_glyphs.RestartIfFull()) PaintAll(widgets);
    IndexCalls();
    _batch.Set(_vertices, _indices);
    for (const FlatCall& call : _calls) _batch.Draw(call);
}

void WidgetPainter::PaintAll(const std::vector<ShownWidget>& widgets) {
    _vertices.clear();
    _calls.clear();
    _callBounds.clear();
    _pieces.clear();
    for (const ShownWidget& shown : widgets) {
        const Widget* masking = shown.state.shapedMask ? &shown.state.shapedMask->OwnWidget() : nullptr;
        // Neighbouring widgets under the same mask share one push and pop. The masking widget has
        // to be among `widgets`, as `_masking` points at its entry there.
        if (masking != (_masking ? _masking->widget : nullptr))
            ChangeMask(masking ? &*std::ranges::find(widgets, masking, &ShownWidget::widget) : nullptr);
        if (shown.widget->Parts().empty()) continue;
        Begin(shown);
        for (const WidgetPart* part : shown.widget->Parts()) part->Paint(*this);
    }
    // Takes the last mask's shape out of the stencil buffer again.
    ChangeMask(nullptr);
}

void WidgetPainter::Begin(const ShownWidget& shown) {
    constexpr float kWorldDensity = 1.5f;
    const Canvas& canvas = *shown.state.canvas;
    _shown = &shown;
    _toSurface = canvas.SurfaceMatrix(*shown.widget);
    // Added to the translation column, so the nudge follows the surface's axes even if the widget
    // is turned.
    _toSurface[3] += Vec4(shown.state.nudge * canvas.SurfaceScale(), 0, 0);
    _surfaceToWorld = canvas.inWorld ? std::optional(canvas.Owner().WorldMatrix()) : std::nullopt;
    _glyphDensity = Canvas::PixelsPerUnit() * (canvas.inWorld ? kWorldDensity : 1);
    _isOnGrid = !canvas.inWorld && glm::distance(Vec2(_toSurface[0].x, _toSurface[1].y), Vec2(_glyphDensity)) < 0.001f;
}

void WidgetPainter::ChangeMask(const ShownWidget* masking) {
    // The old shape is popped before the new one is pushed. Each is drawn with its own widget's
    // state, so the pop covers the same area as its push did. Begin changes `_shown` here, which
    // is why PaintAll calls it again afterwards.
    for (const auto& [shown, stencil] : {std::pair(_masking, Stencil::Pop), std::pair(masking, Stencil::Push)}) {
        if (!shown) continue;
        Begin(*shown);
        _stencil = stencil;
        DrawSprite(*shown->widget->Owner().Get<Mask>()->shape, Area(), {});
    }
    _masking = masking;
    _stencil = masking ? Stencil::Inside : Stencil::Ignore;
}

void WidgetPainter::DrawSprite(const Sprite& sprite, const Rect& rect, const Brush& brush, float borderScale) {
    if (!HasArea(rect)) return;
    const Vec2 low{sprite.border[0], sprite.border[3]}, high{sprite.border[2], sprite.border[1]};
    // Borders shrink on an axis too short for them: 20 + 20 in a width of 30 scale by 0.75 to 15
    // each, which leaves no middle. The lower limit avoids a division by zero for a sprite without
    // borders.
    const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, Vec2(0.001f)));
    const Vec2 places[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 shares[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    const auto onPage = [&](int x, int y) {
        // Heights are flipped, because the page's y runs down while the widget's runs up.
        return sprite.area.min + sprite.area.Size() * Vec2(shares[x].x, 1 - shares[y].y);
    };
    const Texture& page = Texture::PageOf(sprite);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            DrawQuad({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                     {onPage(x, y + 1), onPage(x + 1, y)}, &page, brush);
}

void WidgetPainter::DrawRect(const Rect& rect, Color color) {
    DrawQuad(rect, {}, nullptr, {.color = color});
}

void WidgetPainter::DrawGlyph(const Font& font, unsigned glyph, Vec2 pen, float size, float outline, Color color) {
    constexpr float kShiftSteps = 3;
    float shift = 0;
    if (_isOnGrid) {
        const Vec2 pixel = _toSurface * Vec4(pen, 0, 1);
        // On the grid the pen snaps to whole pixels, and the lost part of x is kept as one of
        // three shifts in the glyph's image. At x = 10.5 the pen goes to 10 and the shift is
        // floor(1.5) / 3, a third of a pixel. The height is rounded to the nearest pixel instead.
        shift = std::floor(glm::fract(pixel.x) * kShiftSteps) / kShiftSteps;
        pen += (glm::floor(pixel + Vec2(0, 0.5f)) - pixel) / _glyphDensity;
    }
    const auto [quad, area] = _glyphs.Find(font, glyph, size * _glyphDensity, shift, outline * _glyphDensity);
    DrawQuad({pen + quad.min / _glyphDensity, pen + quad.max / _glyphDensity}, area, &_glyphs.Page(), {.color = color});
}

void WidgetPainter::DrawQuad(const Rect& rect, const Rect& area, const Texture* texture, const Brush& brush) {
    if (!HasArea(rect)) return;
    Polygon polygon{{{{rect.min, {area.min.x, area.max.y}},
                      {{rect.max.x, rect.min.y}, area.max},
                      {rect.max, {area.max.x, area.min.y}},
                      {{rect.min.x, rect.max.y}, area.min}}},
                    4};
    // The brush's region is in the widget's space, so it cuts before the corners are transformed;
    // the clip lies on the surface and cuts after.
    for (const HalfPlane& side : brush.region) polygon.Keep(side);
    for (size_t i = 0; i < polygon.count; ++i)
        polygon.corners[i].point = _toSurface * Vec4(polygon.corners[i].point, 0, 1);
    for (const HalfPlane& side : SidesOf(State().clip)) polygon.Keep(side);
    // Besides skipping empty shapes, this keeps `count - 2` below from wrapping around.
    if (polygon.count < 3) return;

    // A canvas in the world is laid down there, so that all such canvases can share calls. Their bounds are then
    // compared where they are seen, on the screen.
    std::array<Vec3, 16> places;
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vec2 point = polygon.corners[i].point;
        places[i] = _surfaceToWorld ? Vec3(*_surfaceToWorld * Vec4(point, 0, 1)) : Vec3(point, 0);
        Vec2 seen = point;
        if (_surfaceToWorld) {
            const Vec4 clip = _worldToClip ? *_worldToClip * Vec4(places[i], 1) : Vec4(0);
            // A corner behind the camera has no place on the screen. The infinity makes the bounds
            // cover everything, so that nothing is reordered across this piece.
            seen = clip.w > 0 ? Vec2(clip) / clip.w : Vec2(INFINITY);
        }
        bounds = {glm::min(bounds.min, seen), glm::max(bounds.max, seen)};
    }
    if (!std::isfinite(bounds.max.x) || !std::isfinite(bounds.max.y)) bounds = {Vec2(-INFINITY), Vec2(INFINITY)};
    const size_t call = Prepare(texture, brush.outsideMask && _masking ? Stencil::Outside : _stencil, bounds);
    const std::uint8_t slot = texture ? 0 : FlatVertex::kUntextured;
    const std::uint32_t color = (brush.color * State().tint * kWhite.WithAlpha(State().alpha)).Packed();
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::uint32_t i = 0; i < polygon.count; ++i)
        _vertices.push_back({places[i], polygon.corners[i].uv, color, slot, Byte(State().grey), Byte(brush.glow)});
    _pieces.push_back({call, first, static_cast<std::uint32_t>(polygon.count)});
    // A polygon of n corners makes a fan of n - 2 triangles: 5 corners need 9 indices.
    _calls[call].indexCount += (polygon.count - 2) * 3;
}

size_t WidgetPainter::Prepare(const Texture* texture, Stencil stencil, const Rect& bounds) {
    // A piece may go before what was drawn after the call it joins only if it covers none of that, so the picture
    // is the same as if every piece had been drawn in turn.
    for (size_t i = _calls.size(); i-- > 0;) {
        FlatCall& call = _calls[i];
        // The search goes back from the newest call and must not cross a change of stencil or of
        // space, or the piece would be drawn under the wrong mask or transform.
        if (call.stencil != stencil || call.world.has_value() != _surfaceToWorld.has_value()) break;
        if (!texture || !call.texture || call.texture == texture) {
            // A call that has held only untextured pieces takes on the first texture that joins
            // it.
            if (texture) call.texture = texture;
            _callBounds[i] = {glm::min(_callBounds[i].min, bounds.min), glm::max(_callBounds[i].max, bounds.max)};
            return i;
        }
        // Going further back would put the piece beneath something it has to cover.
        if (HasArea(Overlap(_callBounds[i], bounds))) break;
    }
    const int maskDepth = stencil == Stencil::Inside || stencil == Stencil::Outside;
    // The vertices are already in world space, so the matrix is the identity; its presence alone
    // marks the call as one in the world.
    const std::optional<Mat4> world = _surfaceToWorld ? std::optional(Mat4(1)) : std::nullopt;
    _calls.push_back({.texture = texture, .world = world, .stencil = stencil, .maskDepth = maskDepth});
    _callBounds.push_back(bounds);
    return _calls.size() - 1;
}

void WidgetPainter::IndexCalls() {
    size_t total = 0;
    for (FlatCall& call : _calls) {
        call.firstIndex = total;
        // The counts become offsets: 6 and 9 give starts of 0 and 6 and a total of 15. Each count
        // is reset to serve as the write position below, which brings it back to its old value.
        total += std::exchange(call.indexCount, 0);
    }
    _indices.resize(total);
    for (const auto& [callIndex, first, corners] : _pieces) {
        FlatCall& call = _calls[callIndex];
        // Fans out from the first corner: four corners starting at vertex 8 give 8, 9, 10 and 8,
        // 10, 11.
        for (std::uint32_t i = 2; i < corners; ++i) {
            std::uint32_t* const triangle = &_indices[call.firstIndex + call.indexCount];
            triangle[0] = first;
            triangle[1] = first + i - 1;
            triangle[2] = first + i;
            call.indexCount += 3;
        }
    }
}

}  // namespace Velmora::Engine
