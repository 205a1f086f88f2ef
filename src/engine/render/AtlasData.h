#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

// The index of all sprites, as the baker writes it to baked/sprites/index (see core/Bytes.h).
// Each page is a `PageData` in baked/sprites/<page>.page.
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

/// A page in the form the graphics device takes, so that loading one is a read and a copy: premultiplied, with its
/// whole mip chain from the full size down to one pixel.
struct PageData {
    std::vector<Bitmap> levels;

    /// From a picture whose alpha is not premultiplied.
    static PageData Of(Bitmap picture) {
        PageData page;
        picture.Premultiply();
        page.levels.push_back(std::move(picture));
        while (page.levels.back().width > 1 || page.levels.back().height > 1)
            page.levels.push_back(page.levels.back().HalvedInSize());
        return page;
    }

    void Transfer(auto& bytes) { bytes(levels); }
};

struct AtlasData {
    std::vector<SpriteData> sprites;

    void Transfer(auto& bytes) { bytes(sprites); }
};

}  // namespace Velmora::Engine
