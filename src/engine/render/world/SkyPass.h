#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/MeshBuffer.h"

namespace Velmora::Engine {

struct Shot;

/// Fills whatever the solid things have left empty.
class SkyPass {
public:
    SkyPass();
    /// Leaves out what lies more than `hiddenBelow` degrees under the horizon.
    void Draw(const Shot& shot, float hiddenBelow = 90) const;

private:
    Texture _clouds;
    MeshBuffer _dome;
};

}  // namespace Velmora::Engine
