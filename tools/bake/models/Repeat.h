#pragma once

#include "bake/models/Scope.h"

namespace Velmora::Bake {

/// One of the copies that a node's `repeat` asks for.
struct Copy {
    Mat4 placement{1};
    /// What its formulas see: the index and so on.
    std::map<std::string, Json> names;
};

std::vector<Copy> ReadCopies(const Json& repeat, Scope& scope);

}  // namespace Velmora::Bake
