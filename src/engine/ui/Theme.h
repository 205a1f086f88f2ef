#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"

namespace Velmora::Engine {

class Sprite;

struct TextStyle {
    VELMORA_FIELDS(font, boldFont, size, color, lineHeight, outline, outlineColor, shadow, shadowColor)

    /// A file in baked/fonts/, without its extension.
    std::string font;
    /// For `<b>`; the same font if empty.
    std::string boldFont;
    float size = 26;
    Color color;
    /// In multiples of the size.
    float lineHeight = 1.2f;
    /// The outline's thickness and the shadow's drop, in multiples of the size.
    float outline = 0;
    Color outlineColor = kBlack;
    float shadow = 0;
    Color shadowColor = kBlack;
};

/// content/Theme.json: `Global<Theme>()`.
class Theme {
public:
    Theme();

    bool KeepsShape(const Sprite& sprite) const;

    VELMORA_FIELDS(fonts, fallbackFonts, styles, defaultStyle, inlineSprites, keepShape)

    /// The system's font files that the baker copies.
    std::vector<std::string> fonts;
    std::vector<std::string> fallbackFonts;
    std::map<std::string, TextStyle> styles;
    std::string defaultStyle;
    std::vector<const Sprite*> inlineSprites;
    /// Beginnings of the names of sprites that are never stretched out of shape.
    std::vector<std::string> keepShape;
};

}  // namespace Velmora::Engine
