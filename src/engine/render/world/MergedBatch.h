#pragma once

#include "engine/render/Model.h"
#include "engine/render/world/Census.h"

namespace Velmora::Engine {

class Frustum;

/// Models that stand still, copied into the world's space so that one call draws any choice of them.
///
/// The triangles are chosen afresh for each view, leaving out those that are off the screen or face away. That takes
/// far less time than a software rasteriser would spend on their vertices.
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
    /// A run of triangles that are culled together.
    struct Cluster {
        Bounds bounds;
        size_t first = 0, end = 0;
    };

    void Add(const Subject& subject, std::vector<Vertex>& vertices);
    void AddTriangle(std::array<std::uint32_t, 3> corners, const std::vector<Vertex>& vertices);

    std::vector<std::array<std::uint32_t, 3>> _triangles;
    /// Of unit length for a face that sways, whose `_slack` says how far it may face away and still be drawn.
    std::vector<Vec4> _planes;
    std::vector<float> _slack;
    std::vector<std::vector<Cluster>> _pieces;
    std::vector<std::uint32_t> _chosen;
    MeshBuffer _buffer;
};

}  // namespace Velmora::Engine
