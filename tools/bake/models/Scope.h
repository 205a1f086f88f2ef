#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/models/Formula.h"
#include "engine/core/Color.h"
#include "engine/core/RandomSource.h"

namespace Velmora::Bake {

class Skeleton;

/// The names that formulas can see at one place in a recipe, and that place's random numbers.
class Scope {
public:
    Scope(const Json& palette, const Skeleton& skeleton, std::uint64_t seed);
    /// Sees all that `outer` does, which must outlive it. Each `branch` has random numbers of its own.
    Scope(const Scope& outer, std::uint64_t branch);
    /// A scope for another recipe: it continues the random numbers but sees no names.
    Scope Isolated() const;
    /// So many scopes surround this one that something must be using itself.
    bool IsTooDeep() const;

    void Set(const std::string& name, Json value) { _values[name] = std::move(value); }
    /// Sets a member's key to its evaluated value. A key such as "half(t)" defines a function.
    void Define(const Json& member);

    /// A copy in which every "=formula" and "${name}" is replaced by its value.
    Json Evaluate(const Json& value);
    Json Evaluate(const Formula& formula);
    /// A colour as any content writes it, or one followed by a brightness: "plank*0.8".
    Color ToColor(const Json& value) const;

    RandomSource random;

private:
    struct Function {
        std::vector<std::string> parameters;
        Formula body;
    };

    Json EvaluateText(std::string text);
    const Json& Lookup(const std::string& name) const;
    Json Call(const std::string& name, const std::vector<Json>& arguments);
    Json CallBuiltIn(const std::string& name, const std::vector<Json>& arguments);

    const Json& _palette;
    const Skeleton& _skeleton;
    const Scope* _outer = nullptr;
    std::uint64_t _seed;
    int _depth = 0;
    std::map<std::string, Json> _values;
    std::map<std::string, Function> _functions;
};

/// False for false, 0, null and the empty text.
bool IsTrue(const Json& value);

}  // namespace Velmora::Bake
