#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {

class Painter;

/// Something unlit and see-through in the world: a sprite, a line, particles. These are painted after the models, in
/// rising `sortingOrder` and then from far to near.
class Visual : public Component {
public:
    virtual void Paint(Painter& painter) const = 0;

    VELMORA_FIELDS(sortingOrder, onTop, additive)

    int sortingOrder = 0;
    /// No model hides it.
    bool onTop = false;
    /// From 0, covering what is behind it, to 1, only adding light to it.
    float additive = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::Engine
