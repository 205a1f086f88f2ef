#pragma once

#include "engine/core/Math.h"

// The window, or in a simulated game the unseen surface that stands in for it.
namespace Velmora::Engine::Screen {

/// In pixels.
Vec2 Size();
/// The part that no notch or rounded corner covers.
Rect SafeArea();
bool IsMinimised();

/// Opens the window if need be and makes its OpenGL ES 3 context current. Throws an `Error` without a display or GL.
/// Whatever was made in the context goes with it when the game ends.
void OpenContext();
/// Shows what has been drawn.
void Present();
/// Hands what has happened in the window to `Input`. While the window is minimised it waits a moment for news.
void PumpEvents();
/// Whether keys produce text, and a phone shows its keyboard.
void SetTextInput(bool isOn);

}  // namespace Velmora::Engine::Screen
