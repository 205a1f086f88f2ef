#pragma once

#include <optional>

#include "engine/render/ModelView.h"

namespace Velmora::Engine {

class MergedBatch;
struct Shot;

/// What the renderer remembers of a `ModelView`.
struct ViewCache {
    const Model* model = nullptr;
    std::uint32_t placement = 0;
    Bounds bounds;
    Vec3 firstPosition{0};
    /// In drawn frames.
    int age = 0;
    bool hasMoved = false;
    /// It has gone further than a moored boat would.
    bool hasWandered = false;

    /// Its copy among merged triangles, and the tint that is baked into that.
    std::shared_ptr<MergedBatch> batch;
    size_t piece = 0;
    Color mergedTint;

    /// The ground under it, as a point and a normal, once `isGroundKnown`.
    std::optional<Ray> ground;
    bool isGroundKnown = false;
};

/// A model in this frame.
struct Subject {
    const ModelView* view;
    ViewCache* cache;
    bool isInView = false;
    /// How far it is from the camera.
    float distance = 0;

    const Model& Shape() const { return *view->model; }
    const Bounds& Box() const { return cache->bounds; }
    bool IsSkinned() const;
    /// A person or an animal, unlike a sail with bones to furl it by.
    bool IsFigure() const;
    /// It has been there for a while, or came with its scene.
    bool IsSettled() const;
    /// Settled, and it has never moved: what is worked out from it can be kept.
    bool IsStill() const { return IsSettled() && !cache->hasMoved && !IsSkinned(); }
    /// Solid, with nothing but a tint to set it apart from its model.
    bool IsPlain() const;
    /// Its merged copy can stand in for it.
    bool IsMerged() const { return cache->batch && IsPlain() && view->tint == cache->mergedTint; }
    /// Summed over a set of subjects, it tells when the set has changed.
    std::uint64_t Signature() const;
};

/// Every model on the camera's layers, in view or not, from near to far.
std::vector<Subject> TakeCensus(const Shot& shot);

}  // namespace Velmora::Engine
