#pragma once

#include "engine/ui/Markup.h"

namespace Velmora::Engine {

class Font;
struct TextStyle;

/// A text turned into glyphs, at no size in particular: lengths are in multiples of the size.
struct ShapedText {
    struct Glyph {
        /// Null for an inline sprite.
        const Font* font = nullptr;
        unsigned id = 0;
        float advance = 0;
        Vec2 offset{0};
        Letter letter;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    ShapedText() = default;
    ShapedText(const std::vector<Letter>& letters, const TextStyle& style);

    /// Breaks after spaces and hyphens, within a name of capitalised words only where it cannot be helped. A word that
    /// is too long by itself sticks out.
    std::vector<Line> Wrap(float width) const;

    std::vector<Glyph> glyphs;
};

}  // namespace Velmora::Engine
