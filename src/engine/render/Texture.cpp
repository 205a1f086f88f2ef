#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/core/Bytes.h"
#include "engine/data/Content.h"
#include "engine/render/Sprite.h"

namespace Velmora::Engine {
namespace {

/// Sends a baked page's levels straight from the bytes of its file.
void UploadPage(std::string_view bytes, const std::string& fileName) {
    ByteReader reader(bytes, fileName);
    std::uint32_t levels = 0;
    reader(levels);
    for (std::uint32_t level = 0; level < levels; ++level) {
        int width = 0, height = 0;
        std::uint32_t size = 0;
        reader(width, height, size);
        if (width < 1 || height < 1 || size != std::uint32_t{4} * width * height)
            throw Error("{}: level {} is not {}x{}", fileName, level, width, height);
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     reader.View(size).data());
    }
    if (levels == 0) throw Error("{}: the page is empty", fileName);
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
    if (const Path file = std::exchange(_unreadFile, {}); !file.empty()) {
        _changes.clear();
        UploadPage(MappedFile(file).Bytes(), file.string());
        SetSampling();
    }
    if (_changes.empty()) return;
    bool isChainWhole = true;
    for (Change& change : std::exchange(_changes, {})) {
        Upload(change);
        isChainWhole = change.isWhole;
    }
    if (_options.mipMapped && !isChainWhole) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload(Change& change) const {
    if (_options.premultiplied) change.pixels.Premultiply();
    const auto& [width, height, pixels] = change.pixels;
    if (!change.isWhole) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, change.x, change.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Made here rather than by the driver, which without a GPU takes a tenth of a second or more for each new
    // texture as it readies a way to draw the levels, and so would stall the first frame of every scene.
    if (_options.mipMapped) {
        Bitmap level = change.pixels.HalvedInSize();
        for (int index = 1;; ++index, level = level.HalvedInSize()) {
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.pixels.data());
            if (level.width == 1 && level.height == 1) break;
        }
    }
    SetSampling();
}

void Texture::SetSampling()
    const {  // Blending between two levels would double the cost of every pixel on a machine without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipMapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, _options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace Velmora::Engine
