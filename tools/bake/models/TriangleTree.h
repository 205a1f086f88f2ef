#pragma once

#include <optional>

#include "bake/models/Geometry.h"

namespace Velmora::Bake {

/// The faces of a model in nested boxes, for casting many rays.
class TriangleTree {
public:
    struct Triangle {
        Vec3 corner, edge1, edge2;
        bool doubleSided;
    };
    struct Hit {
        float distance;
        /// The ray started inside a solid.
        bool fromInside = false;
    };

    /// Leaves out what is see-through or gives light.
    explicit TriangleTree(const Pieces& pieces);

    /// The distance is `reach` if nothing is nearer.
    Hit Cast(const Ray& ray, float reach) const;

private:
    struct Box {
        Bounds bounds;
        size_t first, count;
        /// Zero for a leaf. The first child follows its parent.
        size_t secondChild = 0;
    };

    void Divide(size_t first, size_t count);

    std::vector<Triangle> _triangles;
    std::vector<Box> _boxes;
};

/// The distance to the nearest face, for a single ray.
std::optional<float> CastAtFaces(const Pieces& pieces, const Ray& ray);

}  // namespace Velmora::Bake
