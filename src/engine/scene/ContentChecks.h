#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

/// The rules that content must keep beyond being loadable: `Global<ContentChecks>()`. A module adds its own when it
/// is installed, and `velmora-dev check` runs each in a fresh game. A check reports a fault with `LogError`.
struct ContentChecks {
    struct Check {
        std::string name;
        std::function<void()> run;
    };

    void Add(std::string name, std::function<void()> run) { all.push_back({std::move(name), std::move(run)}); }

    std::vector<Check> all;
};

}  // namespace Velmora::Engine
