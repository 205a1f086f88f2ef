#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Engine {

/// A typeface from baked/fonts/. Lengths are in multiples of the text's size unless they are said to be pixels.
class Font {
public:
    struct Glyph {
        unsigned id;
        /// The index of the first character that it stands for.
        size_t character;
        float advance;
        Vec2 offset;
    };

    /// How much of each pixel a glyph covers, in rows from the top.
    struct Coverage {
        glm::ivec2 size{0};
        /// From the pen to the top left corner, in pixels.
        glm::ivec2 corner{0};
        std::vector<std::uint8_t> pixels;
    };

    static std::unique_ptr<Font> Load(const std::string& name);
    ~Font();

    bool Has(char32_t code) const;
    /// With kerning, and with digits that are of one height and one width.
    std::vector<Glyph> Shape(std::u32string_view text) const;
    /// The glyph at that size, `shift` to the right and fattened by `outline` all round; all three in pixels.
    Coverage Rasterise(unsigned glyph, float size, float shift, float outline) const;

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace Velmora::Engine
