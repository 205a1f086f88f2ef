/*
 * Turns touches and keys into queued input events and runs the game's frames between them. The map
 * holds the fingers that are down and where each was last, which a release needs, as it is given
 * no point.
 */
#include "dev/Hand.h"

#include "engine/platform/Input.h"

namespace Velmora::Dev {
namespace {

using Kind = InputEvent::Kind;

constexpr int kMovementFrames = 12;
constexpr int kRestFrames = 6;

}  // namespace

// Takes the lowest free number, so with 0 and 2 down it gives 1. It runs no frame, which lets two
// fingers land together.
int Hand::Touch(Vec2 point) {
    int finger = 0;
    while (_fingers.contains(finger)) ++finger;
    _fingers[finger] = point;
    Input::Queue({.kind = Kind::FingerDown, .finger = finger, .position = point});
    return finger;
}

int Hand::Press(Vec2 point) {
    const int finger = Touch(point);
    _game.Frame();
    return finger;
}

void Hand::Move(int finger, Vec2 point) {
    _fingers.at(finger) = point;
    Input::Queue({.kind = Kind::FingerMove, .finger = finger, .position = point});
}

void Hand::Release(int finger) {
    Input::Queue({.kind = Kind::FingerUp, .finger = finger, .position = _fingers.at(finger)});
    _fingers.erase(finger);
    _game.Frames(2);
}

void Hand::Tap(Vec2 point, float seconds) {
    const int finger = Press(point);
    _game.Wait(seconds);
    Release(finger);
}

void Hand::Draw(std::span<const Vec2> points) {
    const int finger = Press(points.front());
    // Longer strokes get fewer frames a line: 2 points give 12, 5 give 4, and 30 would give 0 but
    // are held to 1.
    const int framesPerLine = std::max(1, kMovementFrames * 2 / static_cast<int>(points.size()));
    for (size_t i = 1; i < points.size(); ++i) {
        for (int frame = 1; frame <= framesPerLine; ++frame) {
            Move(finger, Lerp(points[i - 1], points[i], static_cast<float>(frame) / framesPerLine));
            _game.Frame();
        }
    }
    _game.Frames(kRestFrames);
    Release(finger);
}

void Hand::Drag(Vec2 from, Vec2 to) {
    Draw(std::array{from, to});
}

void Hand::Pinch(Vec2 centre, float pixels) {
    constexpr float kNarrowestGap = 80;
    // The gap never gets below 80: for -200 it goes from 280 to 80, and for 200 from 80 to 280.
    const float startGap = kNarrowestGap + std::max(0.0f, -pixels);
    const auto reach = [&](int frame) { return Vec2((startGap + pixels * frame / kMovementFrames) / 2, 0); };
    // Only the second finger runs a frame, so both go down in the same one.
    const int left = Touch(centre - reach(0)), right = Press(centre + reach(0));
    for (int frame = 1; frame <= kMovementFrames; ++frame) {
        Move(left, centre - reach(frame));
        Move(right, centre + reach(frame));
        _game.Frame();
    }
    Release(left);
    Release(right);
}

void Hand::Key(const std::string& name) {
    Input::Queue({.kind = Kind::KeyDown, .text = name});
    Input::Queue({.kind = Kind::KeyUp, .text = name});
    _game.Frames(3);
}

void Hand::Type(const std::string& text) {
    Input::Queue({.kind = Kind::Text, .text = text});
    _game.Frames(2);
}

}  // namespace Velmora::Dev
