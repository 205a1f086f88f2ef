#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {

class Shore;

/// A level sheet of water at its object's height. It finds its shallows and its foam from the models that stand in it.
class Water final : public Component {
public:
    VELMORA_FIELDS(size, scale, deep, shallows, sand, foam, shallowsWidth, foamWidth, glints)

    /// Along x and z, about its object. By default it reaches the horizon.
    Vec2 size{8000};
    /// Multiplies the size of its ripples, its foam and its shallows.
    float scale = 1;
    Color deep{0.04f, 0.42f, 0.58f};
    Color shallows{0.14f, 0.76f, 0.72f};
    /// Where the bottom shows through.
    Color sand{0.68f, 0.92f, 0.76f};
    Color foam{0.96f, 1, 0.97f};
    float shallowsWidth = 9;
    float foamWidth = 2.4f;
    float glints = 1;

    /// The renderer's survey of what stands in it.
    std::shared_ptr<Shore> shore;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::Engine
