#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/core/Bytes.h"
#include "engine/data/Content.h"
#include "engine/render/Sprite.h"

namespace Velmora::Engine {
namespace {

void Premultiply(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* const pixel = &bitmap.pixels[i];
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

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

/// The next smaller level of a mip chain.
Bitmap HalvedInSize(const Bitmap& level) {
    Bitmap half(std::max(1, level.width / 2), std::max(1, level.height / 2));
    const std::vector<Taps> across = TapsAcross(level.width, half.width), down = TapsAcross(level.height, half.height);
    for (int y = 0; y < half.height; ++y) {
        const auto [top, bottom, lower] = down[y];
        std::uint8_t* out = half.At(0, y);
        for (int x = 0; x < half.width; ++x, out += 4) {
            const auto [left, right, further] = across[x];
            for (int channel = 0; channel < 4; ++channel) {
                const auto row = [&](int y) {
                    return Lerp<float>(level.At(left, y)[channel], level.At(right, y)[channel], further);
                };
                // A blend of bytes is never negative, so adding a half rounds it as lround would, at a library
                // call less for each channel: that call would double the cost of a page's levels as it loads.
                // NOLINTNEXTLINE(bugprone-incorrect-roundings)
                out[channel] = static_cast<std::uint8_t>(Lerp(row(top), row(bottom), lower) + 0.5f);
            }
        }
    }
    return half;
}

}  // namespace

const Texture& Texture::PageOf(const Sprite& sprite) {
    std::unique_ptr<Texture>& page = Global<std::map<std::string, std::unique_ptr<Texture>>>()[sprite.page];
    if (!page) {
        page = std::make_unique<Texture>(Bitmap(), Options{.mipMapped = true});
        page->_unreadFile = Content::Baked("sprites/" + sprite.page + ".page");
    }
    return *page;
}

void Texture::Replace(Bitmap bitmap) {
    _changes.clear();
    _changes.push_back({.pixels = std::move(bitmap), .isWhole = true});
}

void Texture::Update(Bitmap part, int x, int y) {
    if (!_changes.empty() && _changes[0].isWhole)
        _changes[0].pixels.Paste(part, x, y);
    else
        _changes.push_back({std::move(part), x, y});
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (_changes.empty()) return;
    if (const Path file = std::exchange(_unreadFile, {}); !file.empty())
        ByteReader(ReadFile(file), file.string())(_changes[0].pixels);
    bool isChainWhole = true;
    for (Change& change : std::exchange(_changes, {})) {
        Upload(change);
        isChainWhole = change.isWhole;
    }
    if (_options.mipMapped && !isChainWhole) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload(Change& change) const {
    if (_options.premultiplied) Premultiply(change.pixels);
    const auto& [width, height, pixels] = change.pixels;
    if (!change.isWhole) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, change.x, change.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Made here rather than by the driver, which without a GPU takes a tenth of a second or more for each new
    // texture as it readies a way to draw the levels, and so would stall the first frame of every scene.
    if (_options.mipMapped) {
        Bitmap level = HalvedInSize(change.pixels);
        for (int index = 1;; ++index, level = HalvedInSize(level)) {
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.pixels.data());
            if (level.width == 1 && level.height == 1) break;
        }
    }
    // Blending between two levels would double the cost of every pixel on a machine without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipMapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, _options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace Velmora::Engine
