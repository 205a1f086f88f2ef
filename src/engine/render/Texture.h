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
    mutable Path _unreadFile;
    mutable std::vector<Change> _changes;
    GlObject _texture{GlKind::Texture};
};

}  // namespace Velmora::Engine
