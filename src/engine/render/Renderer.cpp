#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Globals.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/world/WorldRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Stage.h"

namespace Velmora::Engine {
namespace {

PerGame<int> quality{Renderer::kTopQuality};

/// Loading a scene leaves memory freed but held by the allocator: the files and plans it read, the scene that went,
/// what its first frame made. That goes back to the system at the third frame drawn after the scene arrives, out of
/// the load and once the first frame's pages and maps are made.
struct Release {
    int arrivalsSeen = 0;
    int framesToGo = 0;
};
PerGame<Release> release;

void ReleaseWhatLoadingLeft() {
    if (const int arrivals = Global<Stage>().Arrivals(); arrivals != release->arrivalsSeen) {
        release->arrivalsSeen = arrivals;
        release->framesToGo = 2;
    } else if (release->framesToGo > 0) {
        --release->framesToGo;
        if (release->framesToGo == 0) Device::ReleaseFreedMemory();
    }
}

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
    ReleaseWhatLoadingLeft();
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
