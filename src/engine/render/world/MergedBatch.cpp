/*
 * Copies still models into one vertex buffer per batch, already in world space, and later draws
 * picked triangles out of it. Merging notes the batch and the model's piece number in the model's
 * cache, and a model that has a batch is passed over from then on. For each view the pieces in
 * sight are chosen first, which piles their indices up in lists by lamp set. One draw then uploads
 * all the lists together, sends them set by set and empties them, so it has to come after every
 * piece meant for that view.
 */
#include "engine/render/world/MergedBatch.h"

#include <bit>

namespace Velmora::Engine {
namespace {

constexpr size_t kFewestWorthMerging = 6;

bool CanMerge(const Subject& subject) {
    if (subject.cache->batch || !subject.IsStill() || !subject.IsPlain()) return false;
    const Color tint = subject.view->tint;
    for (size_t mesh = 0; mesh < subject.Shape().Meshes().size(); ++mesh)
        if (subject.Shape().IsTranslucent(mesh)) return false;
    // The tint is multiplied into byte colours, where a channel above 1 could push a bright vertex
    // past 255.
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
    // Too few stay unmerged but remain candidates: five newcomers change nothing, and a sixth in a
    // later call merges them all.
    if (newcomers.size() < kFewestWorthMerging) return;
    const auto batch = std::make_shared<MergedBatch>();
    std::vector<Vertex> vertices;
    vertices.reserve(CountVertices(newcomers));
    for (const Subject& subject : newcomers) {
        subject.cache->batch = batch;
        subject.cache->piece = batch->_triangles.StartGroup();
        subject.cache->mergedTint = subject.view->tint;
        batch->Add(subject, vertices);
    }
    batch->_buffer.SetVertices(vertices, VertexLayout());
}

void MergedBatch::Add(const Subject& subject, std::vector<Vertex>& vertices) {
    const Mat4& world = subject.view->Owner().WorldMatrix();
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(world)));
    // A mirroring matrix reverses the winding, so the last two corners trade places: 0, 1, 2
    // becomes 0, 2, 1.
    const size_t second = glm::determinant(world) < 0 ? 2 : 1;
    const Vec3 tint = subject.view->tint.Rgb();
    for (const MeshData& mesh : subject.Shape().Sided()) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (Vertex vertex : mesh.vertices) {
            vertex.position = world * Vec4(vertex.position, 1);
            vertex.normal = glm::normalize(forNormals * vertex.normal);
            for (int i = 0; i < 3; ++i) vertex.color[i] = static_cast<std::uint8_t>(vertex.color[i] * tint[i]);
            vertices.push_back(vertex);
        }
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            _triangles.Add(
                {base + mesh.indices[i], base + mesh.indices[i + second], base + mesh.indices[i + 3 - second]},
                vertices);
    }
}

void MergedBatch::Choose(size_t piece, const Frustum& frustum, Vec4 eye, const Shot* shot) {
    _triangles.Choose(piece, frustum, eye, [&](const Bounds& bounds) -> std::vector<std::uint32_t>& {
        _hasChoice = true;
        if (!shot) return _chosen[0];
        // The shader for more than a few lamps costs as much whichever they are, so those runs share one call.
        const LampSet lamps = shot->LampsReaching(bounds);
        // With kFewLamps at 2 and kMostLamps at 6, lamps 0 and 2 give list 5, while any three
        // lamps give list 63.
        return _chosen[std::popcount(lamps) <= static_cast<int>(kFewLamps) ? lamps : (1 << kMostLamps) - 1];
    });
}

void MergedBatch::DrawChosen(const std::function<void(LampSet)>& prepare) {
    _sent.clear();
    for (const std::vector<std::uint32_t>& chosen : _chosen) _sent.insert(_sent.end(), chosen.begin(), chosen.end());
    _buffer.SetIndices(_sent);
    // Walks the joined indices in the order they were appended: lists of 6 and 9 are drawn from 0
    // and from 6.
    size_t first = 0;
    for (size_t lamps = 0; lamps < _chosen.size(); ++lamps) {
        if (_chosen[lamps].empty()) continue;
        prepare(static_cast<LampSet>(lamps));
        _buffer.Draw(first, _chosen[lamps].size());
        first += _chosen[lamps].size();
        _chosen[lamps].clear();
    }
    _hasChoice = false;
}

}  // namespace Velmora::Engine
