#pragma once

#include <functional>

#include "engine/render/ModelData.h"

namespace Velmora::Engine {

class Frustum;

/// Triangles in groups, from which those in view that face an eye are chosen afresh for each view. Without a GPU
/// the driver spends on every triangle sent, even one that it then finds facing away, so choosing them here costs
/// far less.
class FacingTriangles {
public:
    /// Later triangles go into a group of their own, and returns its number.
    size_t StartGroup();
    /// `corners` index `vertices`, whose positions are in the same space as the eye will be.
    void Add(std::array<std::uint32_t, 3> corners, const std::vector<Vertex>& vertices);
    /// Adds the triangles of a group that touch the frustum and face `eye` (as in `Shot`) to `chosen`.
    void Choose(size_t group, const Frustum& frustum, Vec4 eye, std::vector<std::uint32_t>& chosen) const;
    /// As `Choose`, but the triangles of each run that is sent go to the list that `listFor` gives for its bounds.
    void Choose(size_t group, const Frustum& frustum, Vec4 eye,
                const std::function<std::vector<std::uint32_t>&(const Bounds&)>& listFor) const;

private:
    /// A run of triangles that are culled together.
    struct Cluster {
        Bounds bounds;
        size_t first = 0, end = 0;
    };

    std::vector<std::array<std::uint32_t, 3>> _triangles;
    /// Of unit length for a face that sways, whose `_slack` says how far it may face away and still be drawn.
    std::vector<Vec4> _planes;
    std::vector<float> _slack;
    std::vector<std::vector<Cluster>> _groups;
};

}  // namespace Velmora::Engine
