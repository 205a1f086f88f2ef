#pragma once

#include "engine/render/Bitmap.h"

// The pictures that the sky and the water are drawn from. They are worked out once in the process, as it starts.
namespace Velmora::Engine {

/// Begins to paint both on threads of their own, so that the first to need them waits less or not at all.
void StartPainting();

/// A band of sky with the horizon at its foot, which joins up left to right.
/// Red: how sunlit the cloud is. Green: stars. Alpha: cloud.
Bitmap PaintClouds();

/// A tile. Red and green: slope. Blue: height. Alpha: the web of light on a sandy bottom.
Bitmap PaintRipples();

}  // namespace Velmora::Engine
