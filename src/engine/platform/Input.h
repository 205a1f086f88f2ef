#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse with its button down. Points are pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// How far it has moved since the last frame.
    Vec2 delta{0};
    Vec2 start{0};
    /// It came down on a widget. The widgets set this, before anything else sees the touch.
    bool beganOnInterface = false;
    /// It ended because the game lost the screen, not because the finger was lifted: it taps nothing.
    bool cancelled = false;
};

/// What the window, a play script or a bot tells the game.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, Wheel, KeyDown, KeyUp, Text, ReleaseAll };

    Kind kind;
    int finger = 0;
    Vec2 position{0};
    /// Notches of the wheel, away from the player.
    float wheel = 0;
    /// A key's name, or typed text.
    std::string text;
};

/// This frame's input. A finger or a key that goes down is seen down for at least one frame.
namespace Input {

/// Takes effect in the next frame.
void Queue(InputEvent event);
/// Called by the frame loop.
void BeginFrame();

/// In the order in which they came down. One that has ended is there for that frame.
std::vector<Touch>& Touches();
/// Where the first finger is, or where the mouse or the last finger was last seen.
Vec2 PointerPosition();
float Wheel();
/// Text typed in this frame, as UTF-8.
const std::string& TypedText();

/// Keys go by names such as "A", "Space", "Left", "Return", "Backspace" and "Escape", which is also the back key.
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);
/// As `WasKeyPressed`, and again while the key is held long enough to repeat.
bool WasKeyTyped(std::string_view key);
/// Any key or finger went down in this frame.
bool WasAnyPressed();

/// Virtual axes and buttons are set by on-screen controls and read by name. "Mouse ScrollWheel" is a tenth of the
/// wheel's notches, and "Fire1" is held while a finger is down.
float Axis(std::string_view name);
void SetAxis(std::string_view name, float value);
bool WasButtonPressed(std::string_view name);
bool WasButtonReleased(std::string_view name);
void SetButton(std::string_view name, bool isHeld);

}  // namespace Input

}  // namespace Velmora::Engine
