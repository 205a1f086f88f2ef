#pragma once

#include "engine/render/Model.h"
#include "engine/render/world/Census.h"
#include "engine/render/world/Facing.h"

namespace Velmora::Engine {

class Frustum;

/// Models that stand still, copied into the world's space so that one call draws any choice of them.
///
/// The triangles are chosen afresh for each view, leaving out those that are off the screen or face away.
class MergedBatch {
public:
    /// Makes a new batch of the still models that are in none, if there are enough of them.
    static void MergeNewcomers(const std::vector<Subject>& subjects);

    /// `eye` is as in `Shot`.
    void Choose(size_t piece, const Frustum& frustum, Vec4 eye);
    bool HasChoice() const { return !_chosen.empty(); }
    /// Draws what has been chosen since the last time.
    void DrawChosen();

private:
    void Add(const Subject& subject, std::vector<Vertex>& vertices);

    FacingTriangles _triangles;
    std::vector<std::uint32_t> _chosen;
    MeshBuffer _buffer;
};

}  // namespace Velmora::Engine
