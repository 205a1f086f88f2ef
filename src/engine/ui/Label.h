#pragma once

#include "engine/ui/ShapedText.h"
#include "engine/ui/Widget.h"

namespace Velmora::Engine {

/// Rich text (see Markup.h) in one of the theme's styles. It wraps, and shrinks if it still does not fit.
class Label final : public WidgetPart {
public:
    static constexpr float kSmallestSize = 22;

    Label();

    const std::string& Text() const { return _text; }
    /// Setting the same text again costs nothing.
    void SetText(const std::string& text) { Show(text, true); }
    /// For text typed by the player: tags are shown, not obeyed.
    void SetLiteralText(const std::string& text) { Show(text, false); }
    /// As it reads, without tags and sprites.
    std::string PlainText() const;
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The size after shrinking.
    float ShownSize() const { return _shownSize; }
    bool Overflows() const { return _overflows; }

    Vec2 NaturalSize(float width) override;
    void OnArranged() override;
    void Paint(WidgetPainter& painter) const override;
    void OnRead(const Json& json);

    VELMORA_FIELDS(_text, _style, _fontSize, _minSize, color, _align, _padding, _wrap)
    VELMORA_HANDLERS_WITH(Component, SetText, SetColor, SetAlpha)

    Color color;
    bool showsCaret = false;

private:
    void Show(const std::string& text, bool isRich);
    const ShapedText& Shaped();
    /// Breaks the text into `lines` for that size and width, and gives the room they take.
    Vec2 Fit(float size, float width, std::vector<ShapedText::Line>& lines);
    /// Calls `visit(glyph, pen)` for each glyph, and gives the pen's place after the last.
    Vec2 Trace(const auto& visit) const;

    std::string _text;
    std::string _style;
    float _fontSize = 0;
    float _minSize = kSmallestSize;
    Alignment _align;
    Insets _padding;
    bool _wrap = true;
    bool _isRich = true;

    const TextStyle* _look;
    std::optional<ShapedText> _shaped;
    std::vector<ShapedText::Line> _lines;
    /// The room for which `_lines` were made.
    std::optional<Rect> _room;
    float _shownSize = 0;
    bool _overflows = false;
};

}  // namespace Velmora::Engine
