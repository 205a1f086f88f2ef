#pragma once

#include <string>
#include <vector>

#include "engine/render/AtlasData.h"
#include "engine/render/Bitmap.h"

namespace Velmora::Bake {

/// A rasterised sprite on its way to a page.
struct Picture {
    SpriteData sprite;
    Path png;
    glm::ivec2 pixels{0};
    /// Its top left corner on its page.
    glm::ivec2 place{0};
};

struct Page {
    std::string name;
    glm::ivec2 pixels{0};
    std::vector<Picture> pictures;
};

/// Puts pictures that are used together on as few pages as hold them, and tells each sprite where it lies.
std::vector<Page> LayOutPages(const std::string& group, std::vector<Picture> pictures);

Bitmap PaintPage(const Page& page);

}  // namespace Velmora::Bake
