/*
 * Collects input events in a queue and turns them, once per frame, into the state that the rest of
 * the game reads. BeginFrame first ages the last frame's state, then applies events in order until
 * one has to wait, and last derives the wheel axis and the "Fire1" button from the result.
 * Presses, releases, deltas and text therefore hold for one frame, while held keys, touches and
 * axes carry over.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/Globals.h"

namespace Velmora::Engine {
namespace {

struct Switch {
    bool held = false, pressed = false, released = false, typed = false;

    void Set(bool isHeld) {
        pressed |= isHeld && !held;
        released |= !isHeld && held;
        // Also true for a down event on a key already held, which is a repeat: `pressed` stays
        // false then.
        typed |= isHeld;
        held = isHeld;
    }
};

template <class T>
class Named : public std::map<std::string, T, std::less<>> {
public:
    T Get(std::string_view name) const {
        const auto found = this->find(name);
        return found == this->end() ? T{} : found->second;
    }
};

struct InputState {
    // Ended touches go here, after the frame that showed them as ended. Of a switch only `held`
    // survives; without it the next Set would take a held key for a new press.
    void Age() {
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        for (auto* switches : {&keys, &buttons})
            for (auto& [name, state] : *switches) state = {.held = state.held};
        wheel = 0;
        text.clear();
        anyPressed = false;
    }

    /// False for an event that must wait for the next frame, so that what came before it is seen.
    bool Apply(const InputEvent& event) {
        switch (event.kind) {
            case InputEvent::Kind::FingerDown:
            case InputEvent::Kind::FingerMove:
            case InputEvent::Kind::FingerUp: return ApplyFinger(event);
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp: return ApplyKey(keys[event.text], event.kind == InputEvent::Kind::KeyDown);
            case InputEvent::Kind::ReleaseAll: return ReleaseAll();
            case InputEvent::Kind::Wheel: wheel += event.wheel; break;
            case InputEvent::Kind::Text: text += event.text; break;
        }
        return true;
    }

    bool ApplyKey(Switch& key, bool isDown) {
        // If down and up are queued together, down sets `typed`, so up is refused and stays
        // queued. The next frame ages `typed` away and then applies it.
        if (key.typed || key.released) return false;
        key.Set(isDown);
        anyPressed |= key.pressed;
        return true;
    }

    bool ApplyFinger(const InputEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::id);
        // Without a touch of this id, a move or lift only updates the pointer, as when the mouse
        // moves with no button down.
        if (touch == touches.end()) {
            pointer = event.position;
            if (event.kind != InputEvent::Kind::FingerDown) return true;
            touches.push_back({.id = event.finger, .position = event.position, .start = event.position});
            anyPressed = true;
            return true;
        }
        // A touch that began in this frame must be seen as such before it moves or ends, and an
        // ended one must leave the list before its id can come down again.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
        touch->delta += event.position - touch->position;
        touch->position = pointer = event.position;
        if (touch->delta != Vec2(0)) touch->phase = TouchPhase::Moved;
        if (event.kind == InputEvent::Kind::FingerUp) touch->phase = TouchPhase::Ended;
        return true;
    }

    bool ReleaseAll() {
        // Waits a frame if anything went down in this one, so that the press is seen before its
        // release.
        if (anyPressed) return false;
        for (Touch& touch : touches) {
            // A finger already lifted in this frame is not cancelled and can still tap.
            touch.cancelled = touch.phase != TouchPhase::Ended;
            touch.phase = TouchPhase::Ended;
        }
        for (auto& [name, key] : keys) key.Set(false);
        return true;
    }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    float wheel = 0;
    std::string text;
    bool anyPressed = false;
    Named<Switch> keys, buttons;
    Named<float> axes;
};

InputState& State() {
    return Global<InputState>();
}

}  // namespace

namespace Input {

void Queue(InputEvent event) {
    State().queue.push_back(std::move(event));
}

void BeginFrame() {
    InputState& state = State();
    state.Age();
    while (!state.queue.empty() && state.Apply(state.queue.front())) state.queue.pop_front();
    SetAxis("Mouse ScrollWheel", state.wheel * 0.1f);
    // SetButton compares this with the last frame's `held` to find the press or release, so it
    // runs once the events are in.
    SetButton("Fire1", std::ranges::any_of(state.touches, [](const Touch& t) { return t.phase != TouchPhase::Ended; }));
}

std::vector<Touch>& Touches() {
    return State().touches;
}
Vec2 PointerPosition() {
    return Touches().empty() ? State().pointer : Touches().front().position;
}
float Wheel() {
    return State().wheel;
}
const std::string& TypedText() {
    return State().text;
}

bool IsKeyHeld(std::string_view key) {
    return State().keys.Get(key).held;
}
bool WasKeyPressed(std::string_view key) {
    return State().keys.Get(key).pressed;
}
bool WasKeyTyped(std::string_view key) {
    return State().keys.Get(key).typed;
}
bool WasAnyPressed() {
    return State().anyPressed;
}

float Axis(std::string_view name) {
    return State().axes.Get(name);
}
void SetAxis(std::string_view name, float value) {
    State().axes[std::string(name)] = value;
}
bool WasButtonPressed(std::string_view name) {
    return State().buttons.Get(name).pressed;
}
bool WasButtonReleased(std::string_view name) {
    return State().buttons.Get(name).released;
}
void SetButton(std::string_view name, bool isHeld) {
    State().buttons[std::string(name)].Set(isHeld);
}

}  // namespace Input

}  // namespace Velmora::Engine
