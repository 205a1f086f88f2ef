#include "engine/render/world/MergedBatch.h"

#include "engine/render/world/Shot.h"

namespace Velmora::Engine {
namespace {

constexpr size_t kFewestWorthMerging = 6;
constexpr size_t kClusterTriangles = 64;
constexpr float kSwayMargin = 0.3f;
/// How far past edge-on a swaying face may be turned away and still be drawn, as the sine of that angle. The wind
/// bends a leaf by a small fraction of its size, which turns a face by well under 20 degrees even in a storm.
constexpr float kSwaySlack = 0.35f;

bool CanMerge(const Subject& subject) {
    if (subject.cache->batch || !subject.IsStill() || !subject.IsPlain()) return false;
    const Color tint = subject.view->tint;
    for (size_t mesh = 0; mesh < subject.Shape().meshes.size(); ++mesh)
        if (subject.Shape().IsTranslucent(mesh)) return false;
    return std::max({tint.r, tint.g, tint.b}) <= 1;
}

size_t CountVertices(const std::vector<Subject>& subjects) {
    size_t count = 0;
    for (const Subject& subject : subjects)
        for (const MeshData& mesh : subject.Shape().Sided()) count += mesh.vertices.size();
    return count;
}

}  // namespace

void MergedBatch::MergeNewcomers(const std::vector<Subject>& subjects) {
    std::vector<Subject> newcomers;
    std::ranges::copy_if(subjects, std::back_inserter(newcomers), CanMerge);
    if (newcomers.size() < kFewestWorthMerging) return;
    const auto batch = std::make_shared<MergedBatch>();
    std::vector<Vertex> vertices;
    vertices.reserve(CountVertices(newcomers));
    for (const Subject& subject : newcomers) {
        subject.cache->batch = batch;
        subject.cache->piece = batch->_pieces.size();
        subject.cache->mergedTint = subject.view->tint;
        batch->Add(subject, vertices);
    }
    batch->_buffer.SetVertices(vertices, VertexLayout());
}

void MergedBatch::Add(const Subject& subject, std::vector<Vertex>& vertices) {
    const Mat4& world = subject.view->Owner().WorldMatrix();
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(world)));
    const size_t second = glm::determinant(world) < 0 ? 2 : 1;
    const Vec3 tint = subject.view->tint.Rgb();
    _pieces.emplace_back();
    for (const MeshData& mesh : subject.Shape().Sided()) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (Vertex vertex : mesh.vertices) {
            vertex.position = world * Vec4(vertex.position, 1);
            vertex.normal = glm::normalize(forNormals * vertex.normal);
            for (int i = 0; i < 3; ++i) vertex.color[i] = static_cast<std::uint8_t>(vertex.color[i] * tint[i]);
            vertices.push_back(vertex);
        }
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            AddTriangle({base + mesh.indices[i], base + mesh.indices[i + second], base + mesh.indices[i + 3 - second]},
                        vertices);
    }
}

void MergedBatch::AddTriangle(std::array<std::uint32_t, 3> corners, const std::vector<Vertex>& vertices) {
    std::vector<Cluster>& clusters = _pieces.back();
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

void MergedBatch::Choose(size_t piece, const Frustum& frustum, Vec4 eye) {
    for (const auto& [bounds, first, end] : _pieces[piece]) {
        if (!frustum.Touches({bounds.min - kSwayMargin, bounds.max + kSwayMargin})) continue;
        std::uint32_t facing[kClusterTriangles * 3];
        std::uint32_t* next = facing;
        // Near enough to the distance from the eye to any face in the cluster, or 1 for a light from afar.
        const float reach = eye.w == 0 ? 1 : glm::length(Vec3(eye) - bounds.Centre()) + glm::length(bounds.Size()) / 2;
        for (size_t i = first; i < end; ++i) {
            std::ranges::copy(_triangles[i], next);
            next += glm::dot(_planes[i], eye) >= -_slack[i] * reach ? 3 : 0;
        }
        _chosen.insert(_chosen.end(), facing, next);
    }
}

void MergedBatch::DrawChosen() {
    _buffer.SetIndices(_chosen);
    _buffer.Draw();
    _chosen.clear();
}

}  // namespace Velmora::Engine
