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
    for (Change& change : std::exchange(_changes, {})) Upload(change);
    if (_options.mipMapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload(Change& change) const {
    if (_options.premultiplied) Premultiply(change.pixels);
    const auto& [width, height, pixels] = change.pixels;
    if (!change.isWhole) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, change.x, change.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending between two levels would double the cost of every pixel on a machine without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipMapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, _options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace Velmora::Engine
