#pragma once

#include "engine/render/Texture.h"
#include "engine/render/world/Census.h"

namespace Velmora::Engine {

class Water;

/// A map of one sheet of water, seen from above, made from the models that stand in it.
/// Red: nearness of the waterline. Green: sand showing through. Blue: shallows. Its border is open water.
class Shore {
public:
    /// Surveys again if what stands in the water has changed.
    void Refresh(const Water& water, const std::vector<Subject>& subjects);

    /// In x and z.
    Rect area{Vec2(0), Vec2(1)};
    Texture map{Bitmap(1, 1), {.premultiplied = false}};

private:
    std::uint64_t _signature = 0;
};

}  // namespace Velmora::Engine
