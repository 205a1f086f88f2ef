#include "engine/ui/Label.h"

#include "engine/data/Json.h"
#include "engine/platform/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetPainter.h"

namespace Velmora::Engine {
namespace {

/// Lines are centred on their capitals, which are about twice this high.
constexpr float kHalfCapital = 0.34f;
/// Paragraphs of up to this many lines are wrapped to even lengths; a longer one fills its width.
constexpr size_t kMostBalancedLines = 3;
/// A last line shorter than this share of the widest is evened out; a longer one may well end a sentence, and stays.
constexpr float kShortLastLine = 0.5f;
/// Halvings of the width in the search for the narrowest that still takes no more lines.
constexpr int kBalancingSteps = 10;

/// Whether a paragraph of a few lines leaves its last one short: a word or two alone, or a name broken.
bool LeavesAShortLine(const ShapedText& shaped, const std::vector<ShapedText::Line>& lines) {
    for (size_t first = 0, last = 0; last < lines.size(); ++last) {
        const ShapedText::Line& line = lines[last];
        const bool endsParagraph =
            last + 1 == lines.size() || (line.end > line.begin && shaped.glyphs[line.end - 1].letter.code == '\n');
        if (!endsParagraph) continue;
        const size_t count = last - first + 1;
        float widest = 0;
        for (size_t i = first; i <= last; ++i) widest = std::max(widest, lines[i].width);
        if (count > 1 && count <= kMostBalancedLines && line.width < kShortLastLine * widest) return true;
        first = last + 1;
    }
    return false;
}

}  // namespace

Label::Label() : _style(Global<Theme>().defaultStyle), _look(&Global<Theme>().styles.at(_style)) {
    color = _look->color;
    _fontSize = _look->size;
}

void Label::OnRead(const Json& json) {
    const auto& styles = Global<Theme>().styles;
    if (!styles.contains(_style)) json.Fail("there is no style \"{}\" in content/Theme.json", _style);
    _look = &styles.at(_style);
    if (!json.Find("color")) color = _look->color;
    if (!json.Find("fontSize") && !json.Find("_fontSize")) _fontSize = _look->size;
}

void Label::Show(const std::string& text, bool isRich) {
    if (text == _text && isRich == _isRich) return;
    _text = text;
    _isRich = isRich;
    _shaped.reset();
    _room.reset();
    Invalidate();
}

std::string Label::PlainText() const {
    std::u32string codes;
    for (const Letter& letter : ReadLetters(_text, _isRich))
        if (!letter.sprite) codes += letter.code;
    return EncodeUtf8(codes);
}

const ShapedText& Label::Shaped() {
    if (!_shaped) _shaped.emplace(ReadLetters(_text, _isRich), *_look);
    return *_shaped;
}

Vec2 Label::Fit(float size, float width, std::vector<ShapedText::Line>& lines) {
    const ShapedText& shaped = Shaped();
    lines = shaped.Wrap(_wrap ? width / size : kUnbounded);
    // Filled line by line, a short text may leave a word or two alone at its end, and break a name that a narrower
    // text would keep whole: then it takes the narrowest width that needs no more lines, and measures that wide.
    const auto widest = [&lines] { return std::ranges::max(lines, {}, &ShapedText::Line::width).width; };
    if (_wrap && LeavesAShortLine(shaped, lines)) {
        float narrow = 0, wide = widest();
        for (int step = 0; step < kBalancingSteps; ++step) {
            const float middle = (narrow + wide) / 2;
            (shaped.Wrap(middle).size() > lines.size() ? narrow : wide) = middle;
        }
        lines = shaped.Wrap(wide);
    }
    return Vec2(widest(), _look->lineHeight * lines.size()) * size;
}

Vec2 Label::NaturalSize(float width) {
    std::vector<ShapedText::Line> lines;
    return Fit(_fontSize, width - _padding.Total().x, lines) + _padding.Total();
}

void Label::OnArranged() {
    const Rect room = _padding.Shrink(OwnWidget().LocalRect());
    if (std::exchange(_room, room) == room) return;
    for (_shownSize = _fontSize;; _shownSize = std::max(_shownSize - 1, _minSize)) {
        // The gap between lines is not needed above the first and below the last.
        const Vec2 slack{0.5f, (_look->lineHeight - 1) * _shownSize + 0.5f};
        _overflows = glm::any(glm::greaterThan(Fit(_shownSize, room.Size().x, _lines), room.Size() + slack));
        if (!_overflows || _shownSize <= _minSize) break;
    }
}

Vec2 Label::Trace(const auto& visit) const {
    const float step = _look->lineHeight * _shownSize;
    Vec2 pen = AlignedIn(*_room, Vec2(0, step * _lines.size()), _align.point).max;
    pen.y += step / 2 - kHalfCapital * _shownSize;
    for (const ShapedText::Line& line : _lines) {
        pen = {_room->min.x + (_room->Size().x - line.width * _shownSize) * _align.point.x, pen.y - step};
        for (size_t i = line.begin; i < line.end; ++i) {
            const ShapedText::Glyph& glyph = _shaped->glyphs[i];
            visit(glyph, pen + glyph.offset * _shownSize);
            pen.x += glyph.advance * _shownSize;
        }
    }
    return pen;
}

void Label::Paint(WidgetPainter& painter) const {
    if (!_room || color.a <= 0) return;
    const float size = _shownSize;
    const auto paintBacking = [&](Color tone, float drop) {
        Trace([&](const ShapedText::Glyph& glyph, Vec2 pen) {
            if (!glyph.font) return;
            painter.DrawGlyph(*glyph.font, glyph.id, pen - Vec2(0, drop * size), size, _look->outline * size,
                              tone.WithAlpha(tone.a * color.a * color.a));
        });
    };
    if (_look->shadow > 0) paintBacking(_look->shadowColor, _look->shadow);
    if (_look->outline > 0) paintBacking(_look->outlineColor, 0);

    const Vec2 end = Trace([&](const ShapedText::Glyph& glyph, Vec2 pen) {
        const Letter& letter = glyph.letter;
        if (glyph.font) {
            const Color tone = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
            painter.DrawGlyph(*glyph.font, glyph.id, pen, size, 0, tone);
        } else if (letter.sprite) {
            const Vec2 extent = letter.sprite->size * (glyph.advance * size / letter.sprite->size.x);
            const Vec2 min = pen + Vec2(0, kHalfCapital * size - extent.y / 2);
            painter.DrawSprite(*letter.sprite, {min, min + extent}, {.color = kWhite.WithAlpha(color.a)});
        }
    });
    if (showsCaret && std::fmod(Time::RealNow(), 1.0) < 0.6)
        painter.DrawRect({end + Vec2(0.06f, -0.18f) * size, end + Vec2(0.14f, 0.86f) * size}, color);
}

}  // namespace Velmora::Engine
