#pragma once

#include "engine/render/world/Census.h"

namespace Velmora::Engine {

class Painter;

/// A soft dark spot on the ground under every character and, where there is no shadow map, under every small prop.
void PaintBlobShadows(const std::vector<Subject>& subjects, const Shot& shot, Painter& painter);

}  // namespace Velmora::Engine
