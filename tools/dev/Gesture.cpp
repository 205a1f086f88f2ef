/*
 * Loads patterns and drawings from one JSON file, matches each drawing against all the patterns
 * and prints the answers, with the timings kept apart from them.
 */
#include <chrono>

#include "dev/Commands.h"
#include "engine/data/Codec.h"
#include "engine/gesture/GestureMatcher.h"
#include "engine/gesture/GesturePattern.h"

namespace Velmora::Dev {

void MatchGestures(const Path& file) {
    const Json json = Json::Load(file);
    GestureMatcher matcher;
    for (const GesturePattern& pattern : FromJson<std::vector<GesturePattern>>(json["patterns"]))
        matcher.Add(pattern.id, pattern.lines);
    const std::vector drawings = FromJson<std::vector<std::vector<Stroke>>>(json["drawings"]);
    double total = 0, slowest = 0;
    for (const std::vector<Stroke>& drawing : drawings) {
        // The clock is steady, so a change of the system's time cannot spoil a measure, and
        // printing is left out of it.
        const auto start = std::chrono::steady_clock::now();
        const auto match = matcher.Match(drawing);
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += took;
        slowest = std::max(slowest, took);
        // One line for each drawing, in the file's order, with a dash for no match, so that
        // answers can be paired with drawings by position.
        fmt::print("{}\n", match ? match->id : "-");
    }
    // Standard error, so that the answers can still be read line by line.
    if (!drawings.empty())
        fmt::print(stderr, "{} drawings, {:.3f} ms a match on average, {:.3f} ms at the slowest\n", drawings.size(),
                   total / static_cast<double>(drawings.size()), slowest);
}

}  // namespace Velmora::Dev
