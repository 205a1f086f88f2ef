#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

/// Whether the list holds the value or, given a member, an element whose member has the value.
template <class Member = std::identity>
bool Contains(const auto& list, const auto& value, Member member = {}) {
    return std::ranges::find(list, value, member) != std::ranges::end(list);
}

/// Adds the elements of all the other lists to the end of the first.
void Append(auto& list, const auto&... others) {
    (list.insert(list.end(), others.begin(), others.end()), ...);
}

}  // namespace Velmora::Engine
