#pragma once

#include "engine/render/Model.h"
#include "engine/render/world/Census.h"
#include "engine/render/world/Facing.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {

/// Models that stand still, copied into the world's space so that one call draws any choice of them.
///
/// The triangles are chosen afresh for each view, leaving out those that are off the screen or face away.
class MergedBatch {
public:
    /// Makes a new batch of the still models that are in none, if there are enough of them.
    static void MergeNewcomers(const std::vector<Subject>& subjects);

    /// `eye` is as in `Shot`. With a `shot`, the triangles are sorted by the lamps that reach them.
    void Choose(size_t piece, const Frustum& frustum, Vec4 eye, const Shot* shot = nullptr);
    bool HasChoice() const { return _hasChoice; }
    /// Draws what has been chosen since the last time, in sets by the lamps that reach them, after `prepare` has
    /// made ready the shader for each set.
    void DrawChosen(const std::function<void(LampSet)>& prepare);

private:
    void Add(const Subject& subject, std::vector<Vertex>& vertices);

    FacingTriangles _triangles;
    /// By the lamps that reach them.
    std::array<std::vector<std::uint32_t>, 1 << kMostLamps> _chosen;
    std::vector<std::uint32_t> _sent;
    bool _hasChoice = false;
    MeshBuffer _buffer;
};

}  // namespace Velmora::Engine
