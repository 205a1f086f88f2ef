#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Globals.h"

namespace Velmora::Engine {

/// The live components of one kind, in the order in which they were enabled, for the module that drives them.
/// A component joins in `OnEnable` and leaves in `OnDisable`; either may happen during `ForEach`.
template <class T>
class LiveSet {
public:
    static void Join(T* member) { Global<LiveSet>()._members.push_back(member); }

    static void Leave(const T* member) {
        LiveSet& set = Global<LiveSet>();
        const auto found = std::ranges::find(set._members, member);
        if (found == set._members.end()) return;
        if (set._loops > 0)
            *found = nullptr;
        else
            set._members.erase(found);
    }

    /// Calls `visit(T&)` for each. A failure in one is logged, and the others still get their turn.
    static void ForEach(const auto& visit) {
        LiveSet& set = Global<LiveSet>();
        ++set._loops;
        for (size_t i = 0, count = set._members.size(); i < count; ++i)
            if (T* member = set._members[i]) member->Guard([&] { visit(*member); });
        if (--set._loops == 0) std::erase(set._members, nullptr);
    }

    /// The one with the highest value of a field; of equals, the last. Null if there is none.
    static T* Highest(int T::* priority) {
        T* best = nullptr;
        for (T* member : Global<LiveSet>()._members)
            if (member && (!best || member->*priority >= best->*priority)) best = member;
        return best;
    }

private:
    std::vector<T*> _members;
    int _loops = 0;
};

}  // namespace Velmora::Engine
