#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Velmora::Engine {

class Sprite;

/// A picture to draw with; (0, 0) is its top left corner. Making and changing one needs no GL: the pixels go to the
/// graphics device when it is next drawn.
class Texture {
public:
    struct Options {
        bool mipMapped = false;
        bool repeats = false;
        /// False for one whose four channels are just numbers.
        bool premultiplied = true;
    };

    explicit Texture(Bitmap bitmap) : Texture(std::move(bitmap), Options{}) {}
    Texture(Bitmap bitmap, Options options) : _options(options) { Replace(std::move(bitmap)); }

    /// The atlas page that a sprite lies on. Its file, baked premultiplied and with its mip chain, is read when it is
    /// first drawn.
    static const Texture& PageOf(const Sprite& sprite);
    /// Gives back the pixels of every page read so far but those of the sheets named ("theme" for "theme-0" and on),
    /// which every scene shows. A page given back stays valid, and is read again when it is next drawn.
    static void ReleasePages(std::span<const std::string_view> keptSheets);
    /// How many pages hold their pixels, and how many bytes those take.
    static std::pair<int, size_t> PagesHeld();

    /// Changes the whole picture, and perhaps its size.
    void Replace(Bitmap bitmap);
    /// Changes the part whose top left corner is (x, y).
    void Update(Bitmap part, int x, int y);

    void Bind(int unit) const;

private:
    struct Change {
        Bitmap pixels;
        int x = 0, y = 0;
        bool isWhole = false;
    };

    void Upload(Change& change) const;
    void SetSampling() const;

    Options _options;
    /// For a page, its file, and the size of its pixels while the graphics device holds them.
    Path _pageFile;
    mutable size_t _pageBytes = 0;
    mutable Path _unreadFile;
    mutable std::vector<Change> _changes;
    GlObject _texture{GlKind::Texture};
};

}  // namespace Velmora::Engine
