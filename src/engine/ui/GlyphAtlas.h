#pragma once

#include <map>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Velmora::Engine {

class Font;

/// The glyphs drawn lately, on one texture. Each is rasterised at the size at which it is shown.
class GlyphAtlas {
public:
    struct Entry {
        /// Around the pen, in pixels.
        Rect quad;
        /// On the texture, with the top left corner first.
        Rect area;
    };

    GlyphAtlas();

    /// All lengths are pixels. A glyph for which there is no room is empty.
    Entry Find(const Font& font, unsigned glyph, float size, float shift, float outline);
    const Texture& Page() const { return _texture; }
    /// If a glyph has found no room, forgets them all, enlarges the texture if it may, and gives true.
    bool RestartIfFull();

private:
    Entry Add(const Font& font, unsigned glyph, float size, float shift, float outline);

    int _side = 1024;
    Texture _texture;
    std::map<std::tuple<const Font*, unsigned, float, float, float>, Entry> _entries;
    glm::ivec2 _next{0};
    int _shelfHeight = 0;
    bool _isFull = false;
};

}  // namespace Velmora::Engine
