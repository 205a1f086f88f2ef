#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/MeshBuffer.h"

namespace Velmora::Engine {

struct Shot;

/// Fills whatever the solid things have left empty.
class SkyPass {
public:
    SkyPass();
    void Draw(const Shot& shot) const;

private:
    Texture _clouds;
    MeshBuffer _dome;
};

}  // namespace Velmora::Engine
