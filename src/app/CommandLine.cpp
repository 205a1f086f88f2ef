/*
 * Binds the options to a GameOptions that CLI11 fills while parsing, so that object must outlive
 * the parse.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <regex>

namespace Velmora {

void AddCommonOptions(CLI::App& app, GameOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "The folder for saves, preferences and the log")->type_name("DIR");

    const auto readSize = [&options](const std::string& text) {
        std::smatch size;
        // The whole text must match: 1280x720 passes, 099x720 and 1280X720 don't. The digit limits
        // also keep std::stoi in range.
        if (!std::regex_match(text, size, std::regex("([1-9][0-9]{2,3})x([1-9][0-9]{2,3})")))
            throw CLI::ValidationError("--size", "expected a size from 100x100 to 9999x9999, such as 1280x720");
        options.width = std::stoi(size[1]);
        options.height = std::stoi(size[2]);
    };
    app.add_option_function<std::string>("--size", readSize, "The size in pixels (1280x720)")->type_name("WxH");
}

}  // namespace Velmora
