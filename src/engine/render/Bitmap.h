#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Files.h"

namespace Velmora::Engine {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, and an alpha that is not
/// premultiplied).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t{4} * width * height) {}

    static Bitmap LoadPng(const Path& file);
    /// The width and height of a picture, without the cost of decoding it.
    static std::pair<int, int> MeasurePng(const Path& file);
    void SavePng(const Path& file) const;

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    /// Copies another picture so that its top left corner lands on (x, y). What falls outside is left out.
    void Paste(const Bitmap& other, int x, int y);
    /// Multiplies each colour by its alpha, as pictures are blended on the screen.
    void Premultiply();
    /// The next smaller level of a mip chain, sampled as a linear filter would.
    Bitmap HalvedInSize() const;

    void Transfer(auto& bytes) { bytes(width, height, pixels); }
};

}  // namespace Velmora::Engine
