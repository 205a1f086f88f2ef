#include "engine/core/Globals.h"

#include "engine/core/Error.h"

namespace Velmora::Engine {

Globals::~Globals() {
    Globals* const other = _current == this ? nullptr : _current;
    _current = this;
    while (!_order.empty()) {
        const size_t slot = _order.back();
        _order.pop_back();
        // A value stays reachable while its own destructor runs, since its members may ask for it.
        const Deleter destroy = _values[slot].get_deleter();
        destroy(_values[slot].get());
        static_cast<void>(_values[slot].release());
    }
    _current = other;
}

size_t Globals::NewSlot() {
    static size_t count = 0;
    return count++;
}

void* Globals::Store(size_t slot, Value value) {
    if (!_current) throw Error("This needs a running game");
    if (slot >= _current->_values.size()) _current->_values.resize(slot + 1);
    _current->_values[slot] = std::move(value);
    _current->_order.push_back(slot);
    return _current->_values[slot].get();
}

}  // namespace Velmora::Engine
