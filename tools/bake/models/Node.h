#pragma once

#include <optional>
#include <set>

#include "bake/models/Scope.h"
#include "engine/data/Codec.h"

namespace Velmora::Bake {

/// One object of a recipe while it is being read. It evaluates what is asked of it and remembers the keys, so that
/// whatever nobody asked for can be refused.
class Node {
public:
    Node(const Json& json, Scope& scope) : json(json), scope(scope) {}

    /// A member as it was written.
    const Json* Raw(std::string_view key);
    std::optional<Json> Find(std::string_view key);
    Json Require(std::string_view key);

    template <class T>
    T Get(std::string_view key, T fallback) {
        const std::optional<Json> value = Find(key);
        return value ? FromJson<T>(*value) : std::move(fallback);
    }
    bool Flag(std::string_view key, bool fallback = false);
    /// A number rounded to a whole one, and no less than `least`.
    int Count(std::string_view key, int fallback, int least = 1);
    /// Empty if the key is missing.
    std::vector<Color> Colors(std::string_view key);

    void RefuseUnreadKeys() const;

    const Json& json;
    Scope& scope;

private:
    std::set<std::string, std::less<>> _known;
};

/// A list of at least `least` entries.
template <class T>
std::vector<T> ReadList(const Json& json, size_t least) {
    if (json.Elements().size() < least) json.Fail("expected at least {} entries", least);
    return FromJson<std::vector<T>>(json);
}

/// 0, 1 or 2 for "x", "y" or "z".
int ReadAxis(const Json& json);
/// The one member of an object whose key is "x", "y" or "z", and that axis.
std::pair<const Json&, int> AxisMember(const Json& object);

}  // namespace Velmora::Bake
