/*
 * Builds a scene from widget JSON under one canvas and plays touches and keys into it. Every event
 * goes through Send, which queues it and then runs frames, so a test can check the outcome right
 * after the call.
 */
#pragma once

#include <fmt/format.h>

#include "engine/platform/Input.h"
#include "engine/ui/Widget.h"
#include "support/TestGame.h"

namespace Velmora {

/// A game that shows some widgets on a 1280 by 720 canvas, with fingers to touch them. Each movement takes a frame.
class WidgetGame : public TestGame {
public:
    explicit WidgetGame(const std::string& widgets, const std::string& otherObjects = "") {
        // Doubled braces are literal ones for fmt. otherObjects comes without a trailing comma,
        // which is added here only if there is something to separate from Screen.
        Open(fmt::format(R"({} {{ "name": "Screen", "Canvas": {{}}, "children": [{}] }})",
                         otherObjects.empty() ? "" : otherObjects + ",", widgets));
        Frames();
    }

    Rect RectOf(std::string_view path) { return Get<Widget>(path).ScreenRect(); }
    Vec2 CentreOf(std::string_view path) { return RectOf(path).Centre(); }

    void Send(InputEvent event) {
        Input::Queue(std::move(event));
        Frames();
    }
    void Down(Vec2 point, int finger = 0) { Send({InputEvent::Kind::FingerDown, finger, point}); }
    void Move(Vec2 point, int finger = 0) { Send({InputEvent::Kind::FingerMove, finger, point}); }
    void Up(Vec2 point, int finger = 0) { Send({InputEvent::Kind::FingerUp, finger, point}); }
    void Tap(Vec2 point) {
        // Two separate sends, so frames run between press and release.
        Down(point);
        Up(point);
    }
    void Key(const std::string& name) {
        Send({.kind = InputEvent::Kind::KeyDown, .text = name});
        Send({.kind = InputEvent::Kind::KeyUp, .text = name});
    }
};

}  // namespace Velmora
