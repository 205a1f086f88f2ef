#include "engine/render/world/Surface.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"

namespace Velmora::Engine {
namespace {

void Attach(const GlObject& buffer, GLenum attachment, GLenum storage, Surface::Format format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

bool Surface::IsScreen() const {
    return _format == Format{Screen::Size()};
}

void Surface::Begin(Format format) {
    const bool hasChanged = std::exchange(_format, format) != format;
    glBindFramebuffer(GL_FRAMEBUFFER, IsScreen() ? 0 : _framebuffer.Name());
    glViewport(0, 0, format.size.x, format.size.y);
    if (!hasChanged || IsScreen()) return;
    Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGB8, format);
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format);
}

void Surface::Finish() const {
    if (IsScreen()) return;
    const glm::ivec2 screen = Screen::Size();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _format.size.x, _format.size.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT,
                      _format.samples ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace Velmora::Engine
