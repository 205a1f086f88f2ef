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

/// Where a line may end after a glyph: nowhere, only where nothing better is left, or anywhere.
enum class Break { Never, IfNeeded, Free };

/// Latin capitals, with those of the first accented block: enough for the names that the game and its players give.
bool IsCapital(char32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
}

/// Whether the word that ends just before the space at `index` begins with a capital.
bool CapitalBefore(const std::vector<ShapedText::Glyph>& glyphs, size_t index) {
    size_t first = index;
    while (first > 0 && glyphs[first - 1].letter.code != ' ' && glyphs[first - 1].letter.code != '\n') --first;
    return first < index && IsCapital(glyphs[first].letter.code);
}

/// A sign stays with its number, and a number with the coin after it. A name of capitalised words, such as a port's
/// or a quest's, is broken only where it does not fit on a line of its own.
Break BreakAfter(const std::vector<ShapedText::Glyph>& glyphs, size_t index) {
    const char32_t code = glyphs[index].letter.code;
    if (code == '-') return index > 0 && glyphs[index - 1].letter.code > '9' ? Break::Free : Break::Never;
    if (code != ' ') return Break::Never;
    if (index + 1 == glyphs.size()) return Break::Free;
    if (glyphs[index + 1].letter.sprite) return Break::Never;
    const bool inName = IsCapital(glyphs[index + 1].letter.code) && CapitalBefore(glyphs, index);
    return inName ? Break::IfNeeded : Break::Free;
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
    Line line, atLastBreak, atLastFreeBreak;
    float pen = 0;
    for (size_t i = 0; i < glyphs.size(); i = line.end) {
        const char32_t code = glyphs[i].letter.code;
        const bool overflows = code != ' ' && pen + glyphs[i].advance > width + kRoundingError;
        if (overflows && atLastBreak.end > line.begin) {
            lines.push_back(atLastFreeBreak.end > line.begin ? atLastFreeBreak : atLastBreak);
        } else {
            pen += glyphs[i].advance;
            line.end = i + 1;
            if (code != ' ' && code != '\n') line.width = pen;
            const Break kind = BreakAfter(glyphs, i);
            if (kind != Break::Never) atLastBreak = line;
            if (kind == Break::Free) atLastFreeBreak = line;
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
