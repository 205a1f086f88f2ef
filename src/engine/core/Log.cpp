/*
 * Hands each line to the file opened by `OpenFile`, if there is one, and also keeps errors in
 * memory until `TakeErrors` collects them.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/core/Globals.h"

namespace Velmora::Engine {

void Log::Write(Level level, const std::string& line) {
    constexpr size_t kErrorsKept = 100;
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};

    Log withoutGame;
    // Before the globals exist a throwaway log stands in: it has no file, but its errors still
    // reach stderr.
    Log& log = Globals::Exist() ? Global<Log>() : withoutGame;
    if (log._file) log._file->log(kLevels[static_cast<int>(level)], line);
    // With 100 errors held, further ones still go to the file but are neither kept nor printed
    // until `TakeErrors` empties the list.
    if (level != Level::Error || log._errors.size() >= kErrorsKept) return;
    log._errors.push_back(line);
    if (log.printsErrors) fmt::print(stderr, "error: {}\n", line);
}

void Log::OpenFile(const Path& file) {
    constexpr size_t kMaxBytes = 256 * 1024;
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxBytes, 1);
        _file = std::make_shared<spdlog::logger>("velmora", std::move(sink));
        _file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        fmt::print(stderr, "Playing without a log: {}\n", error.what());
    }
}

}  // namespace Velmora::Engine
