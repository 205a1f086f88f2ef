/*
 * Lets the world be drawn either straight onto the screen or into a picture of another size or
 * with softer edges. `Begin` takes the format, allocates the picture if that has changed, and
 * binds the target; the drawing follows, and `Finish` resolves and copies the picture. `Finish`
 * goes by the format that `Begin` stored, so the two must come in that order.
 */
#include "engine/render/world/Surface.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/world/Shaders.h"

namespace Velmora::Engine {
namespace {

// Works on whichever framebuffer is bound, so the caller has to bind the right one first. Zero
// samples give plain storage.
void Attach(const GlObject& buffer, GLenum attachment, GLenum storage, Surface::Format format) {
    const int samples = format.edges == Edges::Multisampled ? 4 : 0;
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

// Equal sizes are copied texel by texel, as resolving samples requires; otherwise the picture is
// stretched with blending.
void Copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

bool Surface::IsScreen() const {
    // The format compared with has jagged edges, so a picture of the screen's size that is to be
    // smoothed or multisampled does not count as the screen.
    return _format == Format{Screen::Size()};
}

void Surface::Begin(Format format) {
    _format = format;
    // The exchange is skipped for the screen, so `_allocated` still describes the picture, and
    // returning to the same format allocates nothing.
    if (!IsScreen() && std::exchange(_allocated, format) != format) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, IsScreen() ? 0 : _framebuffer.Name());
    glViewport(0, 0, format.size.x, format.size.y);
}

void Surface::Allocate() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _picture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _format.size.x, _format.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // `_framebuffer` comes last so that it stays bound for the attachments below.
    for (const GlObject* framebuffer : {&_pictureFramebuffer, &_framebuffer}) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
    }
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _format);
    // The samples take the picture's place in `_framebuffer`, while `_pictureFramebuffer` keeps
    // the picture to resolve into. Without them both hold the picture, so `Finish` can read it the
    // same way in either case.
    if (_format.edges == Edges::Multisampled) Attach(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, _format);
}

void Surface::Finish() const {
    if (IsScreen()) return;
    const glm::ivec2 screen = Screen::Size();
    // Samples can only be resolved into a format that is exactly theirs, and the screen's is not known.
    if (_format.edges == Edges::Multisampled)
        Copy(_framebuffer.Name(), _format.size, _pictureFramebuffer.Name(), _format.size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    // The interface starts with empty depth and stencil buffers; the colour is overwritten by the
    // copy that follows.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (_format.edges == Edges::Smoothed) return CopySmoothly();
    Copy(_pictureFramebuffer.Name(), _format.size, 0, screen);
    // `Copy` leaves the picture bound for reading, so both bindings are put back to the screen.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Surface::CopySmoothly() const {
    Program::Use(kSmoothingShader).Set("uPixel", 1.0f / Screen::Size());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _picture.Name());
    // The picture replaces what is on the screen, whatever its alpha.
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Without a GPU that draw waits until the world's pixels are filled, and the driver would then leave the smoothing
    // until the frame is finished. Flushed, it is worked out while the interface is still being sent.
    glFlush();
}

}  // namespace Velmora::Engine
