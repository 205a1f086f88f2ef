/*
 * Loads the theme from JSON on construction, fails if the default style is not among the styles,
 * and matches sprite names against a list of prefixes.
 */
#include "engine/ui/Theme.h"

#include "engine/data/Types.h"
#include "engine/render/Sprite.h"

namespace Velmora::Engine {

Theme::Theme() {
    const Json json = Content::LoadJson("Theme.json");
    ReadJson(json, *this, Content::Context());
    if (!styles.contains(defaultStyle)) json["defaultStyle"].Fail("there is no such style");
}

bool Theme::KeepsShape(const Sprite& sprite) const {
    return std::ranges::any_of(keepShape, [&](const std::string& start) { return sprite.name.starts_with(start); });
}

}  // namespace Velmora::Engine
