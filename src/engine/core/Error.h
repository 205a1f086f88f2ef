#pragma once

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

/// Broken content, an unreadable file or a misuse of the engine. The message says what and where.
/// One that escapes a component's callback is logged, and the frame goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Velmora::Engine
