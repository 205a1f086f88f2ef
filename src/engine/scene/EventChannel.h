#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {

class EventListener;

/// An asset through which code reaches whatever listeners a scene has wired to it, without knowing them.
class EventChannel final : public Asset {
public:
    /// Calls the listeners from the last registered to the first.
    void Raise();

    VELMORA_HANDLERS(Raise)

private:
    friend class EventListener;
    std::vector<Ref<EventListener>> _listeners;
};

/// Runs its response when a channel is raised, for as long as it is enabled.
class EventListener final : public Component {
public:
    VELMORA_FIELDS(_channel, _response)

private:
    friend class EventChannel;
    void OnEnable() override;
    void OnDisable() override;

    EventChannel* _channel = nullptr;
    Event<> _response;
};

}  // namespace Velmora::Engine
