#pragma once

#include <memory>
#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

/// Everything that exists once per game: the engine's services and the game's class-wide fields.
/// Nothing mutable is a plain static, so two games in one process share no state.
class Globals {
public:
    Globals() { MakeCurrent(); }
    /// Destroys the values, the newest first.
    ~Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    void MakeCurrent() { _current = this; }
    static bool Exist() { return _current != nullptr; }
    static size_t NewSlot();

    /// The current game's value in a slot, made by `make` if this is its first use.
    template <class T>
    static T& At(size_t slot, const auto& make) {
        if (_current && slot < _current->_values.size() && _current->_values[slot])
            return *static_cast<T*>(_current->_values[slot].get());
        return *static_cast<T*>(
            Store(slot, {static_cast<void*>(make()), Deleter([](void* value) { delete static_cast<T*>(value); })}));
    }

private:
    struct Deleter {
        Deleter(void (*destroy)(void*) = nullptr) : destroy(destroy) {}
        void operator()(void* value) const { destroy(value); }
        void (*destroy)(void*);
    };
    using Value = std::unique_ptr<void, Deleter>;

    static void* Store(size_t slot, Value value);

    static inline Globals* _current = nullptr;
    std::vector<Value> _values;
    std::vector<size_t> _order;
};

/// The current game's one `T`, made on first use.
template <class T>
T& Global() {
    static const size_t slot = Globals::NewSlot();
    return Globals::At<T>(slot, [] { return new T(); });
}

/// A class-wide field with a value of its own in each game: `static inline PerGame<int> _count;`, then `*_count`.
template <class T>
class PerGame {
public:
    PerGame() = default;
    explicit PerGame(const T& initial) : _initial(std::make_unique<T>(initial)) {}

    T& operator*() const {
        return Globals::At<T>(_slot, [this] {
            if constexpr (std::is_copy_constructible_v<T>)
                if (_initial) return new T(*_initial);
            return new T();
        });
    }
    T* operator->() const { return &**this; }

private:
    size_t _slot = Globals::NewSlot();
    std::unique_ptr<const T> _initial;
};

}  // namespace Velmora::Engine
