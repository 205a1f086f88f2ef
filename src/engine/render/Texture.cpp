#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/data/Content.h"
#include "engine/render/Sprite.h"

namespace Velmora::Engine {
namespace {

/// The atlas pages by name, each made when a sprite on it is first asked for and kept for the game's length.
std::map<std::string, std::unique_ptr<Texture>>& Pages() {
    return Global<std::map<std::string, std::unique_ptr<Texture>>>();
}

/// How much of a page's file is read at a time. Read whole, the file would for a moment take as much room again as the
/// page it makes. Below the size of a block that the allocator maps on its own, the band takes memory that the last
/// page's band left, not memory new to the process.
constexpr size_t kBandBytes = 512 << 10;

/// Sends a baked page's levels from its file, a band of rows at a time. The storage for the whole chain is made at
/// once: levels sent one by one would each be held on their own, and copied into a chain at the first draw, so that
/// for a moment the page took twice its size. Returns the size of its pixels.
size_t UploadPage(const Path& file) {
    FileReader reader(file);
    const auto read = [&](auto&... values) { (reader.Read(&values, sizeof values), ...); };
    std::uint32_t levels = 0;
    read(levels);
    if (levels == 0) throw Error("{}: the page is empty", file.string());
    std::vector<char> band;
    size_t bytes = 0;
    int fullWidth = 0, fullHeight = 0;
    for (std::uint32_t level = 0; level < levels; ++level) {
        std::int32_t width = 0, height = 0;
        std::uint32_t size = 0;
        read(width, height, size);
        if (level == 0) {
            fullWidth = width, fullHeight = height;
            if (width < 1 || height < 1 || levels > std::bit_width(static_cast<unsigned>(std::max(width, height))))
                throw Error("{}: a page of {}x{} cannot have {} levels", file.string(), width, height, levels);
            glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), GL_RGBA8, width, height);
            band.resize(std::max(kBandBytes, std::size_t{4} * width));
        }
        if (width != std::max(1, fullWidth >> level) || height != std::max(1, fullHeight >> level) ||
            size != std::uint32_t{4} * width * height)
            throw Error("{}: level {} is not {}x{}", file.string(), level, width, height);
        const int bandRows = static_cast<int>(band.size() / (std::size_t{4} * width));
        for (int row = 0; row < height; row += bandRows) {
            const int rows = std::min(bandRows, height - row);
            reader.Read(band.data(), std::size_t{4} * width * rows);
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            band.data());
        }
        bytes += size;
    }
    return bytes;
}

}  // namespace

const Texture& Texture::PageOf(const Sprite& sprite) {
    std::unique_ptr<Texture>& page = Pages()[sprite.page];
    if (!page) {
        page = std::make_unique<Texture>(Bitmap(), Options{.mipMapped = true});
        page->_pageFile = page->_unreadFile = Content::Baked("sprites/" + sprite.page + ".page");
    }
    return *page;
}

void Texture::ReleasePages(std::span<const std::string_view> keptSheets) {
    for (const auto& [name, page] : Pages()) {
        const std::string_view sheet = std::string_view(name).substr(0, name.rfind('-'));
        if (page->_pageBytes == 0 || std::ranges::find(keptSheets, sheet) != keptSheets.end()) continue;
        page->_texture.Forget();
        page->_unreadFile = page->_pageFile;
        page->_pageBytes = 0;
    }
}

std::pair<int, size_t> Texture::PagesHeld() {
    std::pair<int, size_t> held;
    for (const auto& [name, page] : Pages())
        if (page->_pageBytes > 0) held = {held.first + 1, held.second + page->_pageBytes};
    return held;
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
        _pageBytes = UploadPage(file);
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
