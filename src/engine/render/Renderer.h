#pragma once

#include "engine/render/Bitmap.h"

namespace Velmora::Engine {

/// What was sent to the graphics device in one frame, shadows and interface included.
struct FrameCost {
    int triangles = 0;
    int drawCalls = 0;
};

namespace Renderer {

inline constexpr int kTopQuality = 2;

/// Draws the game as it stands, opening the context if need be, and reads the picture back.
Bitmap CaptureFrame();
/// Waits until all that was asked for has been drawn.
void FinishDrawing();
FrameCost LastFrame();

/// From 0 to `kTopQuality`, at which it starts.
int Quality();
void SetQuality(int level);

/// The first work of `Phase::Draw`: clears the screen and draws what the main camera sees.
void DrawWorld();

}  // namespace Renderer

}  // namespace Velmora::Engine
