/*
 * Fills a sheet with a backdrop, then writes black labels and blends pictures onto it, changing
 * the sheet in place.
 */
#include "bake/models/ContactSheet.h"

#include <stb/stb_easy_font.h>

namespace Velmora::Bake {

Bitmap BlankSheet(int width, int height) {
    constexpr std::array<std::uint8_t, 4> kBackdrop = {168, 196, 208, 255};
    Bitmap sheet(width, height);
    for (size_t i = 0; i < sheet.pixels.size(); ++i) sheet.pixels[i] = kBackdrop[i % 4];
    return sheet;
}

void DrawLabel(Bitmap& sheet, std::string text, int left, int top) {
    struct Point {
        float x, y, z, color;
    };
    // The font library writes four 16-byte points per stroke, so Point must keep that layout. It
    // returns the number of strokes, to which the list is then cut.
    std::vector<std::array<Point, 4>> strokes(text.size() * 16);
    strokes.resize(
        stb_easy_font_print(left, top, text.data(), nullptr, strokes.data(), strokes.size() * sizeof strokes[0]));
    for (const auto& stroke : strokes)
        for (int y = stroke[0].y; y < stroke[2].y; ++y)
            for (int x = stroke[0].x; x < std::min<int>(stroke[2].x, sheet.width); ++x)
                std::fill_n(sheet.At(x, y), 3, 0);
}

void DrawOver(Bitmap& sheet, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* from = picture.At(x, y);
            std::uint8_t* to = sheet.At(left + x, top + y);
            // Multiplies before dividing, as whole numbers would lose the share: 100 toward 200 at
            // alpha 51 adds 100 * 51 / 255 = 20.
            for (int channel = 0; channel < 3; ++channel) to[channel] += (from[channel] - to[channel]) * from[3] / 255;
        }
}

}  // namespace Velmora::Bake
