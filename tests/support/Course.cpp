/*
 * Builds a small level from scene text around the real player and plays her through queued key
 * events. Block and Thing end their objects with a comma, so they can be joined and put before the
 * camera, controls and player. Press and Release only queue an event, so a frame must run before
 * it counts, as Tap and Hold arrange.
 */
#include "support/Course.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace Velmora {

std::string Course::Block(Vec2 from, Vec2 to, const std::string& name) {
    // A scene wants centre and size, not corners. (-30, -1) to (60, 0) becomes centre (15, -0.5)
    // and size (90, 1).
    const Vec2 centre = (from + to) / 2.0f, size = to - from;
    return fmt::format(
        R"({{ "name": "{}", "layer": "Ground", "position": [{}, {}, 0], "Collider": {{ "size": [{}, {}, 6] }} }},)",
        name, centre.x, centre.y, size.x, size.y);
}

std::string Course::Thing(const std::string& name, float x, const std::string& more) {
    return fmt::format(R"({{ "template": "level/objects/{}", "position": [{}, 0, 0] {} {} }},)", name, x,
                       more.empty() ? "" : ",", more);
}

Course::Course(const std::string& objects) {
    Open(objects + R"(
        { "name": "Camera", "position": [0, 1, -12], "Camera": {} },
        { "template": "ui/Screen", "children": [{ "template": "level/PlatformControls" }] },
        { "name": "Player", "template": "level/Player" })");
    Frames(3);
}

void Course::Press(const std::string& key) {
    Input::Queue({.kind = InputEvent::Kind::KeyDown, .text = key});
}

void Course::Release(const std::string& key) {
    Input::Queue({.kind = InputEvent::Kind::KeyUp, .text = key});
}

void Course::Tap(const std::string& key) {
    Press(key);
    Frames();
    Release(key);
    Frames();
}

void Course::Hold(const std::string& key, float seconds) {
    Press(key);
    Run(seconds);
    Release(key);
    Frames();
}

bool Course::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no time.
    for (const double end = Time::RealNow() + seconds; !condition(); Frames())
        if (Time::RealNow() > end) return false;
    return true;
}

std::string Course::State() {
    // During a transition the state being entered is reported, so a test need not wait for the
    // blend to end.
    const Animator& animator = *Player()._animator;
    return std::string((animator.IsInTransition() ? animator.NextState() : animator.CurrentState()).Name());
}

bool Course::AnswersControls() {
    const Vec3 start = Feet();
    Tap("Space");
    Hold("A", 0.3f);
    // Measured while she is still in the air: she must have moved left, risen and turned to face
    // left. The second that follows lets her land.
    const bool hasAnswered = Feet().x < start.x - 0.8f && Feet().y > start.y + 1 && Find("Player").Forward().x < -0.99f;
    Run(1);
    return hasAnswered;
}

}  // namespace Velmora
