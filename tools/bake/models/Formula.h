#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace Velmora::Bake {

/// A parsed formula. Operators are calls named by their sign.
struct Formula {
    enum class Kind { Constant, Name, Call };

    Kind kind = Kind::Constant;
    Json constant;
    std::string name;
    std::vector<Formula> arguments;

    /// Throws an `Error` for bad syntax.
    static Formula Parse(std::string_view text);
};

}  // namespace Velmora::Bake
