#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/MeshBuffer.h"
#include "engine/render/world/Census.h"

namespace Velmora::Engine {

class Water;

class WaterPass {
public:
    WaterPass();
    void Draw(Water& water, const std::vector<Subject>& subjects, const Shot& shot) const;

private:
    Texture _ripples;
    /// Centred under the camera, with cells that grow toward the horizon.
    MeshBuffer _sheet;
};

}  // namespace Velmora::Engine
