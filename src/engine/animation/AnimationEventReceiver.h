#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// Hands the named events of the animator on its object, or inside it, to whoever asked for each name.
class AnimationEventReceiver final : public Component {
public:
    /// Callbacks for one name run in the order in which they were added. They may take the name as their argument.
    template <class Listener, class Callback>
    void Add(std::string_view name, Listener* listener, Callback callback) {
        _events[std::string(name)].Add(listener, std::move(callback));
    }
    void Clear() { _events.clear(); }

    VELMORA_FIELDS(_events)

private:
    void OnCreate() override;
    void Receive(const std::string& name);

    std::map<std::string, Event<std::string>> _events;
};

}  // namespace Velmora::Engine
