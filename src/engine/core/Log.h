#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace spdlog {
class logger;
}

namespace Velmora::Engine {

/// The developers' log of one game. Players never see it.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Write(Level level, const std::string& line);

    /// From now on lines also go to this file, which is kept to a few hundred kilobytes.
    void OpenFile(const Path& file);
    /// The errors since the last call. Tests and the developer tool fail on any.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    bool printsErrors = true;

private:
    std::shared_ptr<spdlog::logger> _file;
    std::vector<std::string> _errors;
};

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(Log::Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(Log::Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(Log::Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Velmora::Engine
