#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Globals.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/render/world/WorldRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Stage.h"

namespace Velmora::Engine {
namespace {

PerGame<int> quality{Renderer::kTopQuality};

/// The sheets of sprites that every scene shows, whose pages outlast a change of scene.
constexpr std::string_view kEverySceneSheets[] = {"theme", "effects"};

/// Loading a scene leaves memory freed but held by the allocator: the files and plans it read, the scene that went,
/// what its first frame made. That goes back to the system at the third frame drawn after the scene arrives, out of
/// the load and once the first frame's pages and maps are made. With it go the models and the passes of the world
/// that those frames did not draw, so that a long game holds about what its busiest scene needs, not all it has seen.
struct Release {
    int arrivalsSeen = 0;
    int changesSeen = 0;
    int framesToGo = 0;
};
PerGame<Release> release;

void ReleaseWhatLoadingLeft() {
    const Stage& stage = Global<Stage>();
    // A scene that takes the place of the last gives back its pages before its first frame reads its own, so that
    // two scenes' pages are never held at once. An overlay keeps what is under it.
    if (const int changes = stage.Changes(); changes != release->changesSeen) {
        release->changesSeen = changes;
        Texture::ReleasePages(kEverySceneSheets);
    }
    if (const int arrivals = stage.Arrivals(); arrivals != release->arrivalsSeen) {
        release->arrivalsSeen = arrivals;
        release->framesToGo = 2;
        Global<WorldRenderer>().StartCountingUse();
        Model::StartCountingUse();
    } else if (release->framesToGo > 0) {
        --release->framesToGo;
        if (release->framesToGo > 0) return;
        Global<WorldRenderer>().ReleaseUnusedPasses();
        Model::ReleaseUnused();
        GlObject::DeleteAbandoned();
        Device::ReleaseFreedMemory();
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
    Screen::OpenContext();
    ReleaseWhatLoadingLeft();
    GlObject::DeleteAbandoned();
    Global<FrameCost>() = {};
    if (const Camera* camera = Camera::Main()) return Global<WorldRenderer>().Draw(*camera, *quality);
    const glm::ivec2 size = Screen::Size();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace Velmora::Engine
