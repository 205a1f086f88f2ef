#include "engine/ui/ShapedText.h"

#include "engine/data/Content.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Theme.h"

namespace Velmora::Engine {
namespace {

const Font* FontFor(const Letter& letter, const TextStyle& style) {
    if (letter.sprite || letter.code == '\n') return nullptr;
    const Font& first = Resource<Font>(letter.isBold && !style.boldFont.empty() ? style.boldFont : style.font);
    if (first.Has(letter.code)) return &first;
    for (const std::string& name : Global<Theme>().fallbackFonts)
        if (const Font& fallback = Resource<Font>(name); fallback.Has(letter.code)) return &fallback;
    return &first;
}

/// A sign stays with its number, and a number with the coin after it.
bool MayBreakAfter(const std::vector<ShapedText::Glyph>& glyphs, size_t index) {
    const char32_t code = glyphs[index].letter.code;
    if (code == ' ') return index + 1 == glyphs.size() || !glyphs[index + 1].letter.sprite;
    return code == '-' && index > 0 && glyphs[index - 1].letter.code > '9';
}

}  // namespace

ShapedText::ShapedText(const std::vector<Letter>& letters, const TextStyle& style) {
    constexpr float kSpriteHeight = 1.1f;
    ++Global<WidgetCounters>().shapings;
    for (size_t begin = 0; begin < letters.size();) {
        const Font* const font = FontFor(letters[begin], style);
        if (!font) {
            const Sprite* const sprite = letters[begin].sprite;
            const float width = sprite ? kSpriteHeight * sprite->size.x / sprite->size.y : 0;
            glyphs.push_back({.advance = width, .letter = letters[begin++]});
            continue;
        }
        std::u32string run;
        for (size_t i = begin; i < letters.size() && FontFor(letters[i], style) == font; ++i) run += letters[i].code;
        for (const Font::Glyph& glyph : font->Shape(run))
            glyphs.push_back({font, glyph.id, glyph.advance, glyph.offset, letters[begin + glyph.character]});
        begin += run.size();
    }
}

std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    constexpr float kRoundingError = 0.002f;
    std::vector<Line> lines;
    Line line, atLastBreak;
    float pen = 0;
    for (size_t i = 0; i < glyphs.size(); i = line.end) {
        const char32_t code = glyphs[i].letter.code;
        const bool overflows = code != ' ' && pen + glyphs[i].advance > width + kRoundingError;
        if (overflows && atLastBreak.end > line.begin) {
            lines.push_back(atLastBreak);
        } else {
            pen += glyphs[i].advance;
            line.end = i + 1;
            if (code != ' ' && code != '\n') line.width = pen;
            if (MayBreakAfter(glyphs, i)) atLastBreak = line;
            if (code != '\n') continue;
            lines.push_back(line);
        }
        line = {lines.back().end, lines.back().end};
        pen = 0;
    }
    lines.push_back(line);
    return lines;
}

}  // namespace Velmora::Engine
