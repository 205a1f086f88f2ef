#pragma once

#include "engine/core/Math.h"

namespace Velmora::Engine {

/// Shakes the view of every camera that a `CameraDriver` moves: by about `metres` at first, dying away over `seconds`.
void ShakeCamera(float metres, float seconds);
/// How far the view is thrown sideways and upward in this frame.
Vec3 CameraShakeOffset();

}  // namespace Velmora::Engine
