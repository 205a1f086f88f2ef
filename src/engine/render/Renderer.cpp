#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Globals.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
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
/// the load and once the first frame's pages and maps are made. With it go the models, the passes of the world and the
/// shaders that those frames did not draw, so that a long game holds about what its busiest scene needs, not all it
/// has seen.
struct Release {
    int arrivalsSeen = 0;
    int changesSeen = 0;
    int framesToGo = 0;
    /// Whether a scene has come in place of the last since what was unused was last given back.
    bool hasChanged = false;
};
PerGame<Release> release;

void ReleaseWhatLoadingLeft() {
    const Stage& stage = Global<Stage>();
    // A scene that takes the place of the last gives back what the last left before its first frame reads its own
    // pages, so that two scenes' pages and models are never held at once: the pages, but for the sheets that every
    // scene shows, the models that none of its views shows, the passes it has nothing for, and what the allocator
    // keeps. An overlay keeps what is under it.
    if (const int changes = stage.Changes(); changes != release->changesSeen) {
        release->changesSeen = changes;
        release->hasChanged = true;
        Texture::ReleasePages(kEverySceneSheets);
        Model::StartCountingUse();
        Model::ReleaseUnused();
        Global<WorldRenderer>().ReleasePassesWithNothingToDraw();
        GlObject::DeleteAbandoned();
        Device::ReleaseFreedMemory();
    }
    if (const int arrivals = stage.Arrivals(); arrivals != release->arrivalsSeen) {
        release->arrivalsSeen = arrivals;
        release->framesToGo = 2;
        Global<WorldRenderer>().StartCountingUse();
        Model::StartCountingUse();
        Program::StartCountingUse();
    } else if (release->framesToGo > 0) {
        --release->framesToGo;
        if (release->framesToGo > 0) return;
        Global<WorldRenderer>().ReleaseUnusedPasses();
        Model::ReleaseUnused();
        // Shaders go only once a scene has taken the place of the last: under an overlay, such as a room, the scene
        // below may not be drawn for a while, and it would have to make them again when it shows.
        if (std::exchange(release->hasChanged, false)) Program::ReleaseUnused();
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
