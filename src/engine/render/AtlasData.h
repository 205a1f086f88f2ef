#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// The index of all sprites, as the baker writes it to baked/sprites/index (see core/Bytes.h).
// Each page is a `Bitmap` in baked/sprites/<page>.page.
namespace Velmora::Engine {

struct SpriteData {
    /// The source's path below content/art/ without its extension ("theme/Panel"), or "models/<model>" for an icon.
    std::string name;
    std::string page;
    /// Where it lies on its page, from 0 to 1, with (0, 0) at the page's top left corner.
    Rect area;
    /// Its natural size in canvas units.
    Vec2 size{0};
    /// The edges that nine-slicing does not stretch, in canvas units: left, top, right, bottom.
    Vec4 border{0};

    void Transfer(auto& bytes) { bytes(name, page, area, size, border); }
};

struct AtlasData {
    std::vector<SpriteData> sprites;

    void Transfer(auto& bytes) { bytes(sprites); }
};

}  // namespace Velmora::Engine
