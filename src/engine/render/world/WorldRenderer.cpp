#include "engine/render/world/WorldRenderer.h"

#include <GLES3/gl3.h>

#include <span>

#include "engine/camera/Camera.h"
#include "engine/core/Sort.h"
#include "engine/platform/Screen.h"
#include "engine/render/LineView.h"
#include "engine/render/ModelView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Water.h"
#include "engine/render/world/BlobShadows.h"
#include "engine/render/world/MergedBatch.h"
#include "engine/render/world/ModelPass.h"
#include "engine/render/world/Shot.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

bool HasGpu() {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.find("llvmpipe") == device.npos && device.find("softpipe") == device.npos;
}

size_t TrianglesOf(const Subject& subject) {
    size_t triangles = 0;
    for (const MeshData& mesh : subject.Shape().Meshes()) triangles += mesh.indices.size() / 3;
    return triangles;
}

/// Below this many triangles in view the farthest half is sent sooner than the sea and sky are filled, and the
/// pixels of the sea that the nearer models hide would be worked out for nothing.
constexpr size_t kFewestToOverlap = 8000;

/// The models in view that are drawn after the sea and sky: the farthest half of the triangles by their nearest
/// point, so that the land and the ship, which hide most of the sea, go before it. Half rather than a quarter keeps
/// the driver's threads filling the sea and sky while this one sets up more of the frame: in the towns a frame took
/// up to 1.5 ms less, the picture the same; two thirds made it longer again. There are none if there are few
/// triangles, or if the sea is above the eye, as it is in a room built under a town: then it hides nothing.
std::vector<Subject> TakeFarthest(std::vector<Subject>& subjects, const Shot& shot) {
    bool isUnderWater = false;
    LiveSet<Water>::ForEach([&](const Water& water) {
        isUnderWater |= shot.layers.Has(water.Owner().Layer()) && shot.position.y < water.Owner().Position().y;
    });
    if (isUnderWater) return {};
    struct Reach {
        float nearest;
        size_t triangles;
    };
    std::vector<Reach> reaches;
    size_t total = 0;
    for (const Subject& subject : subjects) {
        if (!subject.isInView) continue;
        const Bounds& box = subject.Box();
        const Vec3 outside = glm::max(glm::max(box.min - shot.position, shot.position - box.max), Vec3(0));
        const size_t triangles = TrianglesOf(subject);
        reaches.push_back({glm::length(outside), triangles});
        total += triangles;
    }
    if (total < kFewestToOverlap) return {};
    SortBy(reaches, &Reach::nearest);
    size_t nearer = 0;
    const auto last = std::ranges::find_if(reaches, [&](const Reach& reach) {
        nearer += reach.triangles;
        return nearer * 2 > total;
    });
    const float beyond = last == reaches.end() ? INFINITY : last->nearest;
    std::vector<Subject> farthest;
    std::erase_if(subjects, [&](const Subject& subject) {
        const Bounds& box = subject.Box();
        const Vec3 outside = glm::max(glm::max(box.min - shot.position, shot.position - box.max), Vec3(0));
        if (!subject.isInView || glm::length(outside) < beyond) return false;
        farthest.push_back(subject);
        return true;
    });
    return farthest;
}

/// Where the first half of the subjects' triangles ends.
size_t HalfwayThrough(std::span<const Subject> subjects) {
    size_t total = 0, sent = 0, end = 0;
    for (const Subject& subject : subjects) total += TrianglesOf(subject);
    while (end < subjects.size() && sent * 2 < total) sent += TrianglesOf(subjects[end++]);
    return end;
}

template <class T>
T& Made(std::optional<T>& pass) {
    return pass ? *pass : pass.emplace();
}

}  // namespace

WorldRenderer::WorldRenderer() : _hasGpu(HasGpu()) {
    _plainDaylight.hasSky = false;
}

Surface::Format WorldRenderer::FormatFor(int quality) const {
    const Vec2 screen = Screen::Size();
    if (_hasGpu && quality > 0) return {screen, Edges::Multisampled};
    // The world is enlarged to fill a big window; the interface stays sharp.
    const float mostRows = quality == Renderer::kTopQuality ? 900 : 720;
    const Vec2 size = glm::round(screen * std::min(1.0f, mostRows / screen.y));
    return {glm::max(size, 1.0f), quality > 0 ? Edges::Smoothed : Edges::Jagged};
}

void WorldRenderer::Draw(const Camera& camera, int quality) {
    const Environment* const environment = Environment::Current();
    Shot shot(camera, environment ? *environment : _plainDaylight);
    const std::vector<Subject> subjects = TakeCensus(shot);
    MergedBatch::MergeNewcomers(subjects);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (quality == Renderer::kTopQuality && shot.environment.shadowDistance > 0 && !subjects.empty()) {
        Made(_shadows).Prepare(subjects, shot);
        _hasShadowed = true;
    }

    _surface.Begin(FormatFor(quality));
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Without a GPU the driver fills no pixel until it is told to, and then on threads of its own. The sea and the
    // sky cost the most pixels, so they are sent on to be filled while this thread still sets up the farthest models.
    // The nearer ones go first, as they hide most of the sea, whose pixels would otherwise be worked out for nothing.
    std::vector<Subject> nearer = subjects;
    const std::vector<Subject> farthest = TakeFarthest(nearer, shot);
    DrawSolidModels(nearer, shot);
    DrawBackdrop(subjects, shot);
    // What is sent after the last flush is only filled once the frame is finished, so the farthest models go in two
    // runs, each flushed, and little but the see-through models and the effects is left for the end: in the towns a
    // frame took 1 to 3 ms less than with one run and no flush after it. Each flush starts the driver on a new
    // picture of the screen, which it has to read back, so there are no more.
    if (!farthest.empty()) {
        const std::span<const Subject> runs(farthest);
        const size_t halfway = HalfwayThrough(runs);
        glFlush();
        DrawSolidModels(runs.first(halfway), shot);
        glFlush();
        DrawSolidModels(runs.subspan(halfway), shot);
        glFlush();
    }
    DrawBlendedModels(subjects, shot);
    PaintVisuals(subjects, shot);
    glDisable(GL_DEPTH_TEST);
    _surface.Finish();
}

void WorldRenderer::DrawBackdrop(const std::vector<Subject>& subjects, const Shot& shot) {
    float hiddenBelow = 90;
    LiveSet<Water>::ForEach([&](Water& water) {
        if (!shot.layers.Has(water.Owner().Layer())) return;
        hiddenBelow = std::min(hiddenBelow, Made(_water).Draw(water, subjects, shot));
        _hasWatered = true;
    });
    const bool hasPerspective = shot.eye.w != 0;
    if (shot.environment.hasSky && hasPerspective) {
        Made(_sky).Draw(shot, hiddenBelow);
        _hasSkied = true;
    }
}

void WorldRenderer::ReleaseUnusedPasses() {
    if (!_hasShadowed) _shadows.reset();
    if (!_hasWatered) _water.reset();
    if (!_hasSkied) _sky.reset();
}

void WorldRenderer::ReleasePassesWithNothingToDraw() {
    bool hasWater = false, hasModels = false;
    LiveSet<Water>::ForEach([&](const Water&) { hasWater = true; });
    LiveSet<ModelView>::ForEach([&](const ModelView&) { hasModels = true; });
    if (!hasWater) _water.reset();
    if (!Environment::Current()) _sky.reset();
    if (!hasModels) _shadows.reset();
}

void WorldRenderer::PaintVisuals(const std::vector<Subject>& subjects, const Shot& shot) {
    std::vector<const Visual*> visuals;
    LiveSet<Visual>::ForEach([&](const Visual& visual) {
        if (shot.layers.Has(visual.Owner().Layer())) visuals.push_back(&visual);
    });
    const Vec3 forward = shot.rotation * kForward;
    SortBy(visuals, [forward](const Visual* visual) {
        return std::pair(visual->sortingOrder, -glm::dot(visual->Owner().Position(), forward));
    });

    _painter.Begin(shot);
    PaintBlobShadows(subjects, shot, _painter);
    for (const Visual* visual : visuals) {
        _painter.SetStyle(visual->additive, visual->onTop);
        visual->Paint(_painter);
    }
    PaintDebugLines(_painter, shot.position);
    _painter.Finish();
}

}  // namespace Velmora::Engine
