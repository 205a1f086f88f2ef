/*
 * Converts colours between hex text, float channels and packed bytes.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace Velmora::Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" is refused here.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the colour is opaque: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::uint32_t Color::Packed() const {
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(RoundHalfEven(Clamp01(channel) * 255)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace Velmora::Engine
