/*
 * Lists the models that a shot may draw, and keeps each view's cache up to date on the way.
 * TakeCensus() refreshes a view before reading its bounds, then settles the newcomers if a scene
 * has just appeared, and sorts by distance. The age and movement noted here decide whether a
 * subject counts as settled or still.
 */
#include "engine/render/world/Census.h"

#include "engine/core/RandomSource.h"
#include "engine/core/Sort.h"
#include "engine/render/Model.h"
#include "engine/render/world/Shot.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

constexpr int kSettledAge = 45;
constexpr float kMooringLength = 0.6f;
constexpr float kSwayMargin = 0.3f;

void Refresh(ModelView& view) {
    const Object& object = view.Owner();
    const bool isNew = !view.cache || view.cache->model != view.model;
    // The new cache starts with the present placement, so being new does not count as having
    // moved.
    if (isNew) view.cache = std::make_shared<ViewCache>(view.model, object.PlacementVersion());
    ViewCache& cache = *view.cache;
    const bool hasMoved = std::exchange(cache.placement, object.PlacementVersion()) != object.PlacementVersion();
    if (isNew) cache.firstPosition = object.Position();
    // Bones can change the bounds without the object moving, so a skinned model is measured every
    // time.
    if (isNew || hasMoved || !view.model->bones.empty()) {
        cache.bounds = view.WorldBounds();
        cache.isGroundKnown = false;
    }
    if (hasMoved) {
        cache.hasMoved = true;
        // Once set it stays set, even if the object comes back to where it began.
        cache.hasWandered |= glm::distance(object.Position(), cache.firstPosition) > kMooringLength;
        // Its merged copy shows the old place, so IsMerged() must no longer accept it.
        cache.batch = nullptr;
    }
    cache.age = std::min(cache.age + 1, kSettledAge);
}

/// When most models are new, a scene has just been loaded, and there is no need to wait and see which of them move.
void SettleNewScene(const std::vector<Subject>& subjects) {
    // Refresh() has already counted this frame, so an age of 1 means new.
    const size_t newcomers = std::ranges::count_if(subjects, [](const Subject& s) { return s.cache->age == 1; });
    // With 10 subjects, 6 newcomers settle everything at once, but 5 do not.
    if (newcomers * 2 <= subjects.size()) return;
    for (const Subject& subject : subjects) subject.cache->age = kSettledAge;
}

}  // namespace

bool Subject::IsSkinned() const {
    return !Shape().bones.empty();
}

bool Subject::IsFigure() const {
    constexpr float kTallestFigure = 4;
    // Measured on the model itself, so the scale of its object makes no difference.
    return IsSkinned() && Shape().bounds.Size().y < kTallestFigure;
}

bool Subject::IsSettled() const {
    return cache->age >= kSettledAge;
}

bool Subject::IsPlain() const {
    const auto isUntouched = [](const auto& entry) { return entry.second.IsBlank(); };
    return view->tint.a >= 1 && view->glow <= 0 && view->flash <= 0 && view->hiddenMeshes.empty() &&
           std::ranges::all_of(view->materials, isUntouched);
}

std::uint64_t Subject::Signature() const {
    // The shift binds tighter than the exclusive or, so only the model's address is moved up
    // before the two are mixed.
    const auto identity = reinterpret_cast<std::uintptr_t>(cache) ^ reinterpret_cast<std::uintptr_t>(view->model) << 20;
    return RandomSource(identity + view->hiddenMeshes.size() + std::hash<float>()(cache->firstPosition.x)).Next();
}

std::vector<Subject> TakeCensus(const Shot& shot) {
    std::vector<Subject> subjects;
    LiveSet<ModelView>::ForEach([&](ModelView& view) {
        if (!view.model || view.tint.a <= 0 || !shot.layers.Has(view.Owner().Layer())) return;
        Refresh(view);
        const Bounds& bounds = view.cache->bounds;
        if (bounds.IsEmpty()) return;
        // Ground and other wide things lie behind what stands on them, so the far side counts.
        const float distance = glm::distance(bounds.Centre(), shot.position) + glm::length(bounds.Size()) / 2;
        // The box is widened because swaying can carry vertices outside it.
        const bool isInView = shot.frustum.Touches({bounds.min - kSwayMargin, bounds.max + kSwayMargin});
        subjects.push_back({&view, view.cache.get(), isInView, distance});
    });
    // This compares the newcomers with the whole list, so it has to wait until every view is
    // refreshed.
    SettleNewScene(subjects);
    SortBy(subjects, &Subject::distance);
    return subjects;
}

}  // namespace Velmora::Engine
