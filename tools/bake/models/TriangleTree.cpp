/*
 * Finds what a ray hits first among a model's faces. The constructor cuts the faces into
 * triangles, and Divide reorders them in place under a binary tree of boxes, each covering one
 * unbroken range of the array. Cast walks that tree with its own stack, while CastAtFaces tries
 * every triangle directly. Both use KeepIfNearer, which replaces a hit only with a closer one.
 */
#include "bake/models/TriangleTree.h"

namespace Velmora::Bake {
namespace {

using Triangle = TriangleTree::Triangle;

constexpr size_t kLeafSize = 4;

void ForEachTriangle(const Piece& piece, const auto& visit) {
    for (const Face& face : piece.faces)
        for (size_t i = 2; i < face.corners.size(); ++i) {
            const Vec3 a = face.corners[0].position;
            visit(Triangle{a, face.corners[i - 1].position - a, face.corners[i].position - a, piece.style.doubleSided});
        }
}

void KeepIfNearer(const Triangle& triangle, const Ray& ray, TriangleTree::Hit& hit) {
    const Vec3 p = glm::cross(ray.direction, triangle.edge2), offset = ray.origin - triangle.corner;
    const float facing = glm::dot(triangle.edge1, p), u = glm::dot(offset, p) / facing;
    // A ray parallel to the triangle makes `facing` 0 and `u` infinite or NaN. The negated test
    // rejects both.
    if (!(u >= 0 && u <= 1)) return;
    const Vec3 q = glm::cross(offset, triangle.edge1);
    const float v = glm::dot(ray.direction, q) / facing, distance = glm::dot(triangle.edge2, q) / facing;
    if (v >= 0 && u + v <= 1 && distance > 0 && distance < hit.distance)
        hit = {distance, facing < 0 && !triangle.doubleSided};
}

Vec3 CentreOf(const Triangle& triangle) {
    return triangle.corner + (triangle.edge1 + triangle.edge2) / 3.0f;
}

}  // namespace

TriangleTree::TriangleTree(const Pieces& pieces) {
    // Only the first corner of the first face is asked for its alpha, so a piece is taken or left
    // as a whole.
    for (const Piece& piece : pieces)
        if (!piece.faces.empty() && piece.faces[0].corners[0].color.a > 0.9f && piece.style.emission < 1)
            ForEachTriangle(piece, [&](const Triangle& triangle) { _triangles.push_back(triangle); });
    Divide(0, _triangles.size());
}

void TriangleTree::Divide(size_t first, size_t count) {
    const std::span triangles(_triangles.data() + first, count);
    Bounds bounds, centres;
    for (const Triangle& triangle : triangles) {
        for (const Vec3 edge : {Vec3(0), triangle.edge1, triangle.edge2}) bounds.Include(triangle.corner + edge);
        centres.Include(CentreOf(triangle));
    }
    // Kept as an index, since the recursion grows `_boxes` and may move its elements.
    const size_t index = _boxes.size();
    _boxes.push_back({bounds, first, count});
    if (count <= kLeafSize) return;

    const Vec3 size = centres.Size();
    const int axis = size.x > std::max(size.y, size.z) ? 0 : (size.y > size.z ? 1 : 2);
    // Splitting by count halves the range even if all centres coincide. Ten triangles split into 5
    // and 5, then each into 2 and 3, so the root's second child is box 4.
    std::ranges::nth_element(triangles, triangles.begin() + count / 2, {},
                             [&](const Triangle& t) { return CentreOf(t)[axis]; });
    Divide(first, count / 2);
    _boxes[index].secondChild = _boxes.size();
    Divide(first + count / 2, count - count / 2);
}

TriangleTree::Hit TriangleTree::Cast(const Ray& ray, float reach) const {
    const Vec3 inverse = 1.0f / ray.direction;
    Hit hit{reach};
    // Each level down adds at most one waiting box, and halving keeps the depth near log2 of the
    // triangle count, so 64 places are enough.
    size_t waiting[64] = {0};
    for (size_t count = 1; count > 0;) {
        const size_t index = waiting[--count];
        const Box& box = _boxes[index];
        const Vec3 a = (box.bounds.min - ray.origin) * inverse, b = (box.bounds.max - ray.origin) * inverse;
        const Vec3 entry = glm::min(a, b), exit = glm::max(a, b);
        // Skips boxes that are missed, lie behind the ray or begin beyond the nearest hit so far.
        if (std::max(std::max(entry.x, entry.y), std::max(entry.z, 0.0f)) >
            std::min(std::min(exit.x, exit.y), std::min(exit.z, hit.distance)))
            continue;
        if (box.secondChild == 0) {
            for (size_t i = 0; i < box.count; ++i) KeepIfNearer(_triangles[box.first + i], ray, hit);
        } else {
            waiting[count++] = box.secondChild;
            waiting[count++] = index + 1;
        }
    }
    return hit;
}

// Unlike the tree, this also counts see-through and glowing pieces.
std::optional<float> CastAtFaces(const Pieces& pieces, const Ray& ray) {
    constexpr float kFar = 1e30f;
    TriangleTree::Hit hit{kFar};
    for (const Piece& piece : pieces)
        ForEachTriangle(piece, [&](const Triangle& triangle) { KeepIfNearer(triangle, ray, hit); });
    return hit.distance < kFar ? std::optional(hit.distance) : std::nullopt;
}

}  // namespace Velmora::Bake
