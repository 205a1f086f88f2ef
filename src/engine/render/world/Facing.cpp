#include "engine/render/world/Facing.h"

#include "engine/render/Model.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {
namespace {

constexpr size_t kClusterTriangles = 64;
constexpr float kSwayMargin = 0.3f;
/// How far past edge-on a swaying face may be turned away and still be drawn, as the sine of that angle. The wind
/// bends a leaf by a small fraction of its size, which turns a face by well under 20 degrees even in a storm.
constexpr float kSwaySlack = 0.35f;

}  // namespace

size_t FacingTriangles::StartGroup() {
    _groups.emplace_back();
    return _groups.size() - 1;
}

void FacingTriangles::Add(std::array<std::uint32_t, 3> corners, const std::vector<Vertex>& vertices) {
    std::vector<Cluster>& clusters = _groups.back();
    if (clusters.empty() || clusters.back().end - clusters.back().first == kClusterTriangles)
        clusters.push_back({.first = _triangles.size()});
    const Vertex &a = vertices[corners[0]], &b = vertices[corners[1]], &c = vertices[corners[2]];
    for (const Vertex* vertex : {&a, &b, &c}) clusters.back().bounds.Include(vertex->position);
    Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    // The wind may turn it a little either way, so only one that faces well away is left out: in a leaf of two
    // sides that is most often one of them.
    const bool sways = a.sway || b.sway || c.sway;
    if (sways) normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0);
    _planes.emplace_back(normal, -glm::dot(normal, a.position));
    _slack.push_back(sways ? kSwaySlack : 0);
    _triangles.push_back(corners);
    clusters.back().end = _triangles.size();
}

void FacingTriangles::Choose(size_t group, const Frustum& frustum, Vec4 eye, std::vector<std::uint32_t>& chosen) const {
    Choose(group, frustum, eye, [&](const Bounds&) -> std::vector<std::uint32_t>& { return chosen; });
}

void FacingTriangles::Choose(size_t group, const Frustum& frustum, Vec4 eye,
                             const std::function<std::vector<std::uint32_t>&(const Bounds&)>& listFor) const {
    for (const auto& [bounds, first, end] : _groups[group]) {
        if (!frustum.Touches({bounds.min - kSwayMargin, bounds.max + kSwayMargin})) continue;
        std::uint32_t facing[kClusterTriangles * 3];
        std::uint32_t* next = facing;
        // Near enough to the distance from the eye to any face in the cluster, or 1 for a light from afar.
        const float reach = eye.w == 0 ? 1 : glm::length(Vec3(eye) - bounds.Centre()) + glm::length(bounds.Size()) / 2;
        for (size_t i = first; i < end; ++i) {
            std::ranges::copy(_triangles[i], next);
            next += glm::dot(_planes[i], eye) >= -_slack[i] * reach ? 3 : 0;
        }
        if (next == facing) continue;
        std::vector<std::uint32_t>& chosen = listFor(bounds);
        chosen.insert(chosen.end(), facing, next);
    }
}

const FacingTriangles& Model::Facing() const {
    if (_facing) return *_facing;
    _facing = std::make_shared<FacingTriangles>();
    for (const MeshData& mesh : Sided()) {
        _facing->StartGroup();
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            _facing->Add({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}, mesh.vertices);
    }
    return *_facing;
}

}  // namespace Velmora::Engine
