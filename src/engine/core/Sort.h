#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

/// Sorts by a key that is worked out once for each element. Elements with equal keys keep their order.
template <class T, class KeyOf>
void SortBy(std::vector<T>& elements, KeyOf keyOf) {
    std::vector<std::pair<std::remove_cvref_t<std::invoke_result_t<KeyOf, T&>>, size_t>> order;
    order.reserve(elements.size());
    for (T& element : elements) order.emplace_back(std::invoke(keyOf, element), order.size());
    std::ranges::sort(order);
    std::vector<T> sorted;
    sorted.reserve(order.size());
    for (const auto& [key, index] : order) sorted.push_back(std::move(elements[index]));
    elements = std::move(sorted);
}

}  // namespace Velmora::Engine
