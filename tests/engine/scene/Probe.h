/*
 * Provides a component that appends "name:event " to a shared text at each life-cycle callback, so
 * a test can compare the order across objects with one string. Content can fill its listed fields
 * and call its two handlers, while `update` is set from code. TakeNotes empties the text as it
 * returns it.
 */
#pragma once

#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "support/TestGame.h"

namespace Velmora {

/// A component that writes down what happens to it.
class Probe final : public Component {
public:
    static std::string TakeNotes() { return std::exchange(*_notes, ""); }
    static void Install(Types& types) { types.Add<Probe>(); }

    void Note(const std::string& what) { *_notes += fmt::format("{}:{} ", Owner().Name(), what); }
    void Count(int amount) { number += amount; }

    VELMORA_FIELDS(number, other, objects, channel, copy, onSignal)
    VELMORA_HANDLERS(Note, Count)

    int number = 0;
    Ref<Probe> other;
    std::vector<Ref<Object>> objects;
    EventChannel* channel = nullptr;
    const Template* copy = nullptr;
    Event<int> onSignal;
    std::function<void()> update;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        if (update) update();
    }

    // Each game has its own text, so two games alive at once do not mix their notes.
    static inline const PerGame<std::string> _notes;
};

}  // namespace Velmora
