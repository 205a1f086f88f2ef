#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Math.h"

namespace Velmora::Bake {

/// How finely sprites are drawn unless they say otherwise: sharp on a screen 1080 pixels high.
constexpr float kPixelsPerUnit = 1.5f;

/// One sprite of a drawing.
struct Figure {
    std::string name;
    /// The symbol that draws it; empty if it is the whole drawing.
    std::string symbol;
    Vec2 size{0};
    Vec4 border{0};
    float pixelsPerUnit = kPixelsPerUnit;
    /// False for a picture that only the baker reads, such as the land that ships sail round, which no page needs.
    bool isOnPage = true;
};

/// An SVG file below content/art/: one sprite for each of its symbols or, if it has none, a single sprite.
class Drawing {
public:
    /// Throws an `Error` that names the file if it does not say how large its sprites are.
    Drawing(const Path& artFolder, const Path& file);

    /// Files whose names begin with an underscore only lend their definitions to the drawings beside and below them.
    static bool IsShared(const Path& file);

    const std::vector<Figure>& Figures() const { return _figures; }
    void Rasterise(const Figure& figure, const std::vector<Path>& sharedFiles, const Path& png) const;

private:
    Figure ReadFigure(std::string name, std::string symbol, const std::string& attributes) const;

    Path _file;
    std::string _rootAttributes;
    std::string _body;
    std::vector<Figure> _figures;
};

}  // namespace Velmora::Bake
