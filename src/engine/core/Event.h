#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Velmora::Engine {

/// A list of callbacks, run in the order in which they were added. As a listed field, content can fill it.
///
/// Each callback has an owner and ends with it. The list may be changed, or destroyed, while it is being raised:
/// a callback removed by then is not run, and one added meanwhile waits for the next time.
/// A callback may leave out the event's arguments.
template <class... Args>
class Event {
public:
    /// `Add(this, &Door::Open)` or `Add(this, [this] { ... })`.
    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        auto listener = std::make_shared<Listener>(Watch(owner), KeyOf(callback));
        if constexpr (std::is_member_function_pointer_v<Callback>)
            listener->call = Adapt(std::bind_front(callback, owner));
        else
            listener->call = Adapt(std::move(callback));
        RemoveIf([](const Listener& other) { return !other.owner.Target(); });
        _listeners.push_back(std::move(listener));
    }

    /// Makes this the only callback.
    template <class Owner, class Callback>
    void Set(Owner* owner, Callback callback) {
        Clear();
        Add(owner, std::move(callback));
    }

    /// Removes all of an owner's callbacks.
    void Remove(const Tracked* owner) {
        RemoveIf([owner](const Listener& listener) { return listener.owner.Target() == owner; });
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveIf([&](const Listener& other) { return other.owner.Target() == owner && other.key == KeyOf(method); });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool IsEmpty() const {
        return std::ranges::none_of(_listeners, [](const auto& listener) { return listener->owner.Target(); });
    }

    // The arguments are copies, as the listeners are: a listener may change or destroy what was raised, and the
    // listeners after it still hear the value as it was.
    void Raise(Args... args) const {  // NOLINT(performance-unnecessary-value-param)
        for (const auto snapshot = _listeners; const auto& listener : snapshot)
            if (listener->owner.Target()) listener->call(args...);
    }

private:
    /// The bytes of a pointer to a member function; zero for any other callback.
    using Key = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        Watch owner;
        Key key;
        std::function<void(Args...)> call;
    };

    template <class Callback>
    static Key KeyOf(const Callback& callback) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Callback>) std::memcpy(key.data(), &callback, sizeof callback);
        return key;
    }

    template <class Callback>
    static auto Adapt(Callback callback) {
        if constexpr (std::is_invocable_v<Callback&, Args...>)
            return callback;
        else
            return [callback = std::move(callback)](const Args&...) mutable { callback(); };
    }

    void RemoveIf(const auto& condition) {
        std::erase_if(_listeners, [&](const auto& listener) {
            if (!condition(*listener)) return false;
            listener->owner = {};
            return true;
        });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace Velmora::Engine
