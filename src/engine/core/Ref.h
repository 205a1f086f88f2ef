#pragma once

#include <concepts>
#include <typeinfo>
#include <utility>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

class Tracked;

/// Watches a `Tracked` without keeping it alive.
class Watch {
public:
    Watch() = default;
    Watch(const Tracked* target);
    Watch(const Watch& other) : _life(other._life) {
        if (_life) ++_life->watchers;
    }
    Watch& operator=(Watch other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~Watch() {
        if (_life && --_life->watchers == 0) delete _life;
    }

    Tracked* Target() const { return _life ? _life->target : nullptr; }

private:
    friend class Tracked;
    struct Life {
        Tracked* target;
        int watchers;
    };

    Life* _life = nullptr;
};

/// Something that handles can refer to and that can own subscriptions: objects, components and assets.
/// A plain class that subscribes to events derives from it too.
class Tracked {
public:
    Tracked() { _self._life = new Watch::Life{this, 1}; }
    /// A copy is another thing: handles to the original do not follow it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

protected:
    /// Empties every handle to this, ahead of its destructor.
    void Expire() { _self._life->target = nullptr; }

private:
    friend class Watch;
    Watch _self;
};

inline Watch::Watch(const Tracked* target) : Watch(target ? target->_self : Watch()) {}

[[noreturn]] void ThrowEmptyRef(const char* function);

/// A handle to an object or a component that reads as empty once its target is destroyed.
/// It converts to and from a pointer. Using an empty one throws an `Error`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _pointer(target), _watch(target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return _watch.Target() ? _pointer : nullptr; }
    Tracked* Target() const { return _watch.Target(); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_watch.Target()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return _pointer;
    }

private:
    T* _pointer = nullptr;
    Watch _watch;
};

}  // namespace Velmora::Engine
