/*
 * Keeps a channel's list of enabled listeners and passes a raise on to them.
 */
#include "engine/scene/EventChannel.h"

#include <ranges>

namespace Velmora::Engine {

void EventChannel::Raise() {
    // A response may enable or disable listeners, so this walks a copy and checks each again
    // before calling it.
    for (const auto snapshot = _listeners; const auto& listener : std::views::reverse(snapshot))
        if (listener && listener->IsLive()) listener->_response.Raise();
}

void EventListener::OnEnable() {
    if (_channel) _channel->_listeners.emplace_back(this);
}

void EventListener::OnDisable() {
    if (_channel) std::erase(_channel->_listeners, this);
}

}  // namespace Velmora::Engine
