#pragma once

#include <memory>
#include <string>

#include "engine/render/AtlasData.h"

namespace Velmora::Engine {

/// A picture on a page of the baked atlas. Fields hold one as `const Sprite*`; holding it loads no pixels.
class Sprite : public SpriteData {
public:
    static std::unique_ptr<Sprite> Load(const std::string& name);
    /// Every sprite there is, in order of name.
    static std::vector<std::string> Names();
};

}  // namespace Velmora::Engine
