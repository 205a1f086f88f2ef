/*
 * Formats, trims, splits, replaces and hashes text. `Trim` and `Split` return views into the
 * caller's text, which must outlive them.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace Velmora::Engine {

std::string RealText(float value) {
    // Minus zero also equals 0, so it is not shown as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start <= text.size();) {
        // When no separator is left, the end is the text's size, so `start` moves past it and the
        // loop stops.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    if (what.empty()) return text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" does not go on
    // forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::uint64_t StableHash(std::string_view text, std::uint64_t seed) {
    for (const unsigned char byte : text) seed = (seed ^ byte) * 1099511628211ull;
    return seed;
}

}  // namespace Velmora::Engine
