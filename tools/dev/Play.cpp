/*
 * Plays a script against a freshly started game, taken either from a file or from standard input.
 * Both ways build a simulation, wrap it in a script runner and share one loop, which stops at the
 * first line that fails and throws an error with the source, the line number and the line itself.
 * Only standard input gets an answer printed for each line.
 */
#include <chrono>
#include <iostream>
#include <sstream>

#include "dev/Script.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"

namespace Velmora::Dev {
namespace {

// The first line that does not start with //, even a blank one, ends the search, so settings count
// only in the unbroken block at the top.
std::optional<std::string> Setting(std::string_view script, std::string_view name) {
    const std::string prefix = fmt::format("// {}:", name);
    for (const std::string_view line : Split(script, '\n')) {
        if (!line.starts_with("//")) break;
        if (line.starts_with(prefix)) return std::string(Trim(line.substr(prefix.size())));
    }
    return std::nullopt;
}

void Follow(std::istream& lines, const std::string& source, Script& script, bool answers) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            script.Run(line);
        } catch (const std::exception& error) {
            if (answers) std::cout << "failed: " << error.what() << '\n' << std::flush;
            throw Error("{}:{}: {}: {}", source, number, Trim(line), error.what());
        }
        // A reader waits for each answer before it sends the next line.
        if (answers) std::cout << "ok\n" << std::flush;
    }
}

}  // namespace

void PlayFile(const Path& file, GameOptions options, const Script::Photographer& photographer) {
    const std::string text = ReadFile(file);
    if (const auto seed = Setting(text, "seed")) options.seed = std::stoull(*seed);
    if (const auto date = Setting(text, "date")) options.date = ParseDate(*date);
    // The constructor already starts the game, so seed and date have to be in the options by now.
    Simulation game(options, Setting(text, "save").value_or(""));
    Script script(game, photographer);
    // The settings at the top are played too; they do nothing as comments, and line numbers in
    // errors match the file.
    std::istringstream lines(text);
    Follow(lines, file.string(), script, false);
}

void PlayStandardInput(const GameOptions& options) {
    Simulation game(options);
    Script script(game, SaveScreenshot);
    Follow(std::cin, "standard input", script, true);
}

void SaveScreenshot(const Path& file) {
    Renderer::CaptureFrame().SavePng(file);
}

DateTime ParseDate(const std::string& text) {
    DateTime date;
    char extra = 0;
    // The last %c catches leftovers: 2025-06-15 fills three values, 2025-06-15x fills four and is
    // refused, and 2025-06 fills only two.
    const bool isRead = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &extra) == 3;
    // The scan lets 2025-02-30 through; the calendar check refuses it.
    if (!isRead || !(std::chrono::year(date.year) / date.month / date.day).ok())
        throw Error("{} is not a date such as 2025-06-15", text);
    return date;
}

}  // namespace Velmora::Dev
