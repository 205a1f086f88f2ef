#pragma once

#include <vector>

#include "engine/core/Lists.h"

// Saves keep only the ids of items, cosmetics and blueprints. These turn one into the other.
namespace Velmora {

/// The first with that id, or null.
template <class T, class Id>
T* FindById(const std::vector<T*>& list, Id id) {
    const auto found = std::ranges::find(list, id, &T::ID);
    return found == list.end() ? nullptr : *found;
}

template <class T>
auto IdsOf(const std::vector<T*>& list) {
    std::vector<decltype(list.front()->ID())> ids;
    ids.reserve(list.size());
    for (const T* entry : list) ids.push_back(entry->ID());
    return ids;
}

/// In the catalogue's order and once each, however the ids are listed. An id that it lacks is dropped.
template <class T, class Id>
std::vector<T*> WithIds(std::vector<T*> catalogue, const std::vector<Id>& ids) {
    std::erase_if(catalogue, [&](const T* entry) { return !Contains(ids, entry->ID()); });
    return catalogue;
}

/// Adds the entry if it is of the list's kind.
template <class T, class Base>
void AddIfOfKind(std::vector<T*>& list, Base* entry) {
    if (T* const ofKind = dynamic_cast<T*>(entry)) list.push_back(ofKind);
}

/// Whether this very asset is in one of the lists.
template <class Base, class... T>
bool IsInAny(const Base* entry, const std::vector<T*>&... lists) {
    return ((std::find(lists.begin(), lists.end(), entry) != lists.end()) || ...);
}

}  // namespace Velmora
