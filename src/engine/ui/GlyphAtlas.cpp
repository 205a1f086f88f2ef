/*
 * Packs glyphs into one texture in rows and remembers where each one lies. Once a glyph finds no
 * room, no further one is added until RestartIfFull empties the atlas. Entries handed out before
 * that no longer match the texture and have to be found again.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/ui/Font.h"

namespace Velmora::Engine {
namespace {

/// White, with a clear pixel all round so that neighbours do not bleed in.
Bitmap Framed(const Font::Coverage& coverage) {
    Bitmap bitmap(coverage.size.x + 2, coverage.size.y + 2);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            std::uint8_t* const pixel = bitmap.At(x + 1, y + 1);
            std::fill_n(pixel, 3, 255);
            pixel[3] = coverage.pixels[y * coverage.size.x + x];
        }
    }
    return bitmap;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : _texture(Bitmap(_side, _side)) {}

GlyphAtlas::Entry GlyphAtlas::Find(const Font& font, unsigned glyph, float size, float shift, float outline) {
    // Empty entries are remembered too, so a glyph that found no room stays empty until a restart.
    const auto [entry, isNew] = _entries.try_emplace({&font, glyph, size, shift, outline});
    if (isNew) entry->second = Add(font, glyph, size, shift, outline);
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, unsigned glyph, float size, float shift, float outline) {
    const Font::Coverage coverage = font.Rasterise(glyph, size, shift, outline);
    if (coverage.pixels.empty()) return {};
    const glm::ivec2 extent = coverage.size + 2;
    // With 1024 to a side, a glyph 30 wide at x 1000 starts a new row below the tallest of the
    // last one.
    if (_next.x + extent.x > _side) _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    _isFull |= _next.y + extent.y > _side || extent.x > _side;
    if (_isFull) return {};

    _texture.Update(Framed(coverage), _next.x, _next.y);
    // The quad's y runs upwards: a 6 by 8 glyph with its corner at (2, 10) is framed to 8 by 10
    // and spans (1, 1) to (9, 11).
    const Vec2 min(coverage.corner.x - 1, coverage.corner.y + 1 - extent.y);
    const Entry entry{{min, min + Vec2(extent)}, {Vec2(_next) / Vec2(_side), Vec2(_next + extent) / Vec2(_side)}};
    _next.x += extent.x;
    _shelfHeight = std::max(_shelfHeight, extent.y);
    return entry;
}

bool GlyphAtlas::RestartIfFull() {
    constexpr int kLargestSide = 2048;
    if (!std::exchange(_isFull, false)) return false;
    _side = kLargestSide;
    _texture.Replace(Bitmap(_side, _side));
    _entries.clear();
    _next = {};
    _shelfHeight = 0;
    return true;
}

}  // namespace Velmora::Engine
