#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {
namespace {

/// Where each texel of a level half the size samples the one above it, as a linear filter would: two neighbours and
/// the weight of the second. On an odd side the samples spread out a little, so that the whole picture still fits.
struct Taps {
    int first, second;
    float weight;
};

std::vector<Taps> TapsAcross(int from, int to) {
    std::vector<Taps> taps;
    for (int i = 0; i < to; ++i) {
        const float place = std::max(0.0f, (i + 0.5f) * from / to - 0.5f);
        const int first = std::min(static_cast<int>(place), from - 1);
        taps.push_back({first, std::min(first + 1, from - 1), place - first});
    }
    return taps;
}

}  // namespace

Bitmap Bitmap::LoadPng(const Path& file) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* const decoded = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!decoded) throw Error("{}: cannot be read as a picture: {}", file.string(), stbi_failure_reason());
    Bitmap bitmap(width, height);
    std::copy_n(decoded, bitmap.pixels.size(), bitmap.pixels.begin());
    stbi_image_free(decoded);
    return bitmap;
}

std::pair<int, int> Bitmap::MeasurePng(const Path& file) {
    int width = 0, height = 0;
    if (!stbi_info(file.c_str(), &width, &height, nullptr))
        throw Error("{}: cannot be read as a picture: {}", file.string(), stbi_failure_reason());
    return {width, height};
}

void Bitmap::SavePng(const Path& file) const {
    std::string encoded;
    const auto append = [](void* output, void* bytes, int size) {
        static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &encoded, width, height, 4, pixels.data(), width * 4))
        throw Error("{}: the picture cannot be encoded", file.string());
    WriteFile(file, encoded);
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    const int left = std::max(x, 0), right = std::min(x + other.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row)
        std::copy_n(other.At(left - x, row - y), (right - left) * 4, At(left, row));
}

void Bitmap::Premultiply() {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        std::uint8_t* const pixel = &pixels[i];
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

Bitmap Bitmap::HalvedInSize() const {
    Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
    const std::vector<Taps> across = TapsAcross(width, half.width), down = TapsAcross(height, half.height);
    for (int y = 0; y < half.height; ++y) {
        const auto [top, bottom, lower] = down[y];
        std::uint8_t* out = half.At(0, y);
        for (int x = 0; x < half.width; ++x, out += 4) {
            const auto [left, right, further] = across[x];
            for (int channel = 0; channel < 4; ++channel) {
                const auto row = [&](int y) {
                    return Lerp<float>(At(left, y)[channel], At(right, y)[channel], further);
                };
                // A blend of bytes is never negative, so adding a half rounds it as lround would, at a library
                // call less for each channel of every level of every page.
                // NOLINTNEXTLINE(bugprone-incorrect-roundings)
                out[channel] = static_cast<std::uint8_t>(Lerp(row(top), row(bottom), lower) + 0.5f);
            }
        }
    }
    return half;
}

}  // namespace Velmora::Engine
