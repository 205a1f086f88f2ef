#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Velmora::Engine {

/// What the world is drawn on: the screen itself, or a picture that is then copied to it.
class Surface {
public:
    struct Format {
        glm::ivec2 size{0};
        /// More than 0 only at the screen's own size.
        int samples = 0;

        bool operator==(const Format&) const = default;
    };

    void Begin(Format format);
    /// Leaves the world on the screen, and the screen ready for the interface.
    void Finish() const;

private:
    bool IsScreen() const;

    Format _format;
    GlObject _framebuffer{GlKind::Framebuffer};
    GlObject _color{GlKind::Renderbuffer};
    GlObject _depth{GlKind::Renderbuffer};
};

}  // namespace Velmora::Engine
