#pragma once

#include "engine/render/gl/Program.h"

// Light is worked out per vertex wherever it can be: without a GPU, pixels are what costs.
namespace Velmora::Engine {

/// Variants: PLACED or SKINNED (else the vertices are in the world already), TEXTURED, SHADOWED, DEPTH_ONLY.
extern const ShaderSource kModelShader;
/// Variant: SHADOWED.
extern const ShaderSource kWaterShader;
extern const ShaderSource kSkyShader;
/// Copies a picture to the screen, softening its jagged edges. It needs three vertices and no buffer.
extern const ShaderSource kSmoothingShader;

}  // namespace Velmora::Engine
