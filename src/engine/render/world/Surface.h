#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Velmora::Engine {

enum class Edges {
    Jagged,
    Smoothed,  ///< Blurred along their length afterwards. Without a GPU, multisampling would triple a frame's time.
    Multisampled,
};

/// What the world is drawn on: the screen itself, or a picture that is then copied to it.
class Surface {
public:
    struct Format {
        glm::ivec2 size{0};
        Edges edges = Edges::Jagged;

        bool operator==(const Format&) const = default;
    };

    void Begin(Format format);
    /// Leaves the world on the screen, and the screen ready for the interface.
    void Finish() const;

private:
    bool IsScreen() const;
    void Allocate() const;
    void CopySmoothly() const;

    Format _format;
    Format _allocated;
    GlObject _picture{GlKind::Texture};
    GlObject _pictureFramebuffer{GlKind::Framebuffer};
    GlObject _samples{GlKind::Renderbuffer};
    GlObject _depth{GlKind::Renderbuffer};
    GlObject _framebuffer{GlKind::Framebuffer};
};

}  // namespace Velmora::Engine
