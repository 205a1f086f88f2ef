#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Globals.h"
#include "engine/platform/Screen.h"
#include "engine/render/world/WorldRenderer.h"
#include "engine/scene/FrameLoop.h"

namespace Velmora::Engine {
namespace {

PerGame<int> quality{Renderer::kTopQuality};

}  // namespace

Bitmap Renderer::CaptureFrame() {
    Global<FrameLoop>().Run(Phase::Draw);
    const glm::ivec2 size = Screen::Size();
    Bitmap upsideDown(size.x, size.y), picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    for (int y = 0; y < size.y; ++y) std::copy_n(upsideDown.At(0, size.y - 1 - y), size.x * 4, picture.At(0, y));
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void Renderer::FinishDrawing() {
    Screen::OpenContext();
    glFinish();
}

FrameCost Renderer::LastFrame() {
    return Global<FrameCost>();
}

int Renderer::Quality() {
    return *quality;
}

void Renderer::SetQuality(int level) {
    *quality = std::clamp(level, 0, kTopQuality);
}

void Renderer::DrawWorld() {
    Screen::OpenContext();
    GlObject::DeleteAbandoned();
    Global<FrameCost>() = {};
    if (const Camera* camera = Camera::Main()) return Global<WorldRenderer>().Draw(*camera, *quality);
    const glm::ivec2 size = Screen::Size();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace Velmora::Engine
