#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/MeshBuffer.h"
#include "engine/render/world/Census.h"

namespace Velmora::Engine {

class Water;

class WaterPass {
public:
    WaterPass();
    /// Gives how many degrees under the horizon it hides all that lies beyond it: 90 for none.
    float Draw(Water& water, const std::vector<Subject>& subjects, const Shot& shot) const;

private:
    Texture _ripples;
    /// Centred under the camera, with cells that grow toward the horizon.
    MeshBuffer _sheet;
};

}  // namespace Velmora::Engine
