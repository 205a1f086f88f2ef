/*
 * Loads baked models and serves their meshes, GPU buffers and ray hits. Two-sided copies, buffers
 * and patches are built when first asked for and then kept. `ReleaseUnused` drops them, and the
 * meshes too, for models untouched since the last `StartCountingUse`; the next call of `Meshes`
 * reads the file again. References into a model's geometry therefore must not be held across a
 * release.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/core/Bytes.h"
#include "engine/data/Content.h"
#include "engine/render/ModelView.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

// Appends each vertex with its normal turned round, and the indices in reverse so that the new
// triangles wind the other way. With 4 vertices, the triangle 0 1 2 adds 6 5 4.
void AddBack(MeshData& mesh) {
    const auto vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < vertexCount; ++i) {
        Vertex back = mesh.vertices[i];
        back.normal = -back.normal;
        mesh.vertices.push_back(back);
    }
    for (size_t i = mesh.indices.size(); i-- > 0;) mesh.indices.push_back(mesh.indices[i] + vertexCount);
}

bool Crosses(const Ray& ray, float maxDistance, const Bounds& bounds) {
    // The tiny addition keeps a direction component of 0 from dividing by zero, which could put a
    // NaN into the comparisons below.
    const Vec3 perStep = 1.0f / (ray.direction + 1e-12f);
    const Vec3 toMin = (bounds.min - ray.origin) * perStep, toMax = (bounds.max - ray.origin) * perStep;
    const Vec3 enter = glm::min(toMin, toMax), leave = glm::max(toMin, toMax);
    // The ray crosses the box if it has entered on all three axes before it leaves on the first.
    // The 0 and `maxDistance` cut off what lies behind the origin or too far away.
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, maxDistance});
}

std::optional<Model::Hit> CastAtTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = glm::dot(normal, ray.direction);
    // Triangles seen from behind or edge-on are not hit, which also rules out a division by zero
    // below.
    if (approach >= 0) return std::nullopt;
    const float distance = glm::dot(normal, a - ray.origin) / approach;
    const Vec3 point = ray.At(distance);
    const auto isInside = [&](Vec3 from, Vec3 to) {
        // The point is inside if it lies on the inner side of all three edges; a point exactly on
        // an edge counts.
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    if (distance < 0 || !isInside(a, b) || !isInside(b, c) || !isInside(c, a)) return std::nullopt;
    return Model::Hit{distance, normal};
}

/// Counts the calls of `Model::StartCountingUse`, so that a model can tell whether it has been used since the last.
struct Uses {
    int round = 1;
};

ModelData Read(const std::string& name) {
    const Path file = Content::Baked("models/" + name + ".model");
    const std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) throw Error("there is no model \"{}\"", name);
    ModelData data;
    ByteReader(*bytes, file.string())(data);
    return data;
}

}  // namespace

std::unique_ptr<Model> Model::Load(const std::string& name) {
    auto model = std::make_unique<Model>();
    static_cast<ModelData&>(*model) = Read(name);
    if (model->bones.size() > kMaxBones) throw Error("the model \"{}\" has more than {} bones", name, kMaxBones);
    model->_name = name;
    // One flag for each mesh, in the same order. `ReleaseUnused` keeps these flags and the bones,
    // so a released model still has them.
    for (const MeshData& mesh : model->meshes)
        model->_isTranslucent.push_back(
            std::ranges::any_of(mesh.vertices, [](const Vertex& vertex) { return vertex.color[3] < 255; }));
    return model;
}

std::vector<std::string> Model::Names() {
    const Path folder = Content::Baked("models");
    std::vector<std::string> names;
    for (const Path& file : ListFiles(folder, ".model")) names.push_back(NameBelow(folder, file));
    return names;
}

// Opens a new round, in which no model counts as used until something touches it. Call it before
// the uses that are to count, and `ReleaseUnused` after them.
void Model::StartCountingUse() {
    ++Global<Uses>().round;
}

void Model::ReleaseUnused() {
    // What the scene shows stays even out of sight, so that turning the camera reads nothing.
    LiveSet<ModelView>::ForEach([](const ModelView& view) {
        if (view.model) view.model->Touch();
    });
    const int round = Global<Uses>().round;
    for (const auto& [name, model] : Global<std::map<std::string, std::unique_ptr<Model>, std::less<>>>()) {
        if (model->_usedIn == round || model->_isReleased) continue;
        model->_isReleased = true;
        // The patches point into `meshes`, so the two must be dropped together.
        model->meshes = {};
        model->_sided = {};
        model->_patches = {};
        model->_buffers.clear();
        model->_buffers.shrink_to_fit();
        model->_facing.reset();
    }
}

void Model::Touch() const {
    _usedIn = Global<Uses>().round;
}

const std::vector<MeshData>& Model::Meshes() const {
    Touch();
    if (_isReleased) {
        _isReleased = false;
        // Every model is made by `Load`, never as a constant, so its meshes may be put back in place.
        const_cast<Model*>(this)->meshes = Read(_name).meshes;
    }
    return meshes;
}

bool Model::HasMesh(std::string_view name) const {
    return std::ranges::find(Meshes(), name, &MeshData::name) != Meshes().end();
}

// A copy for drawing only: `Patches` works on `Meshes`, so rays do not meet the added backs.
const std::vector<MeshData>& Model::Sided() const {
    if (_sided.empty()) {
        _sided = Meshes();
        for (MeshData& mesh : _sided)
            if (mesh.doubleSided) AddBack(mesh);
    }
    return _sided;
}

const MeshBuffer& Model::Buffer(size_t mesh) const {
    Touch();
    // The list gets its full size at once and each buffer is filled on first request, so a
    // returned reference holds until the model is released.
    if (_buffers.empty()) _buffers = std::vector<MeshBuffer>(Meshes().size());
    MeshBuffer& buffer = _buffers[mesh];
    if (!buffer.Exists()) {
        buffer.SetVertices(Sided()[mesh].vertices, VertexLayout());
        buffer.SetIndices(Sided()[mesh].indices);
    }
    return buffer;
}

const std::vector<Model::Patch>& Model::Patches() const {
    // A multiple of 3, so that no triangle is split between patches. A mesh of 100 triangles has
    // 300 indices and gets patches from 0 to 144, 144 to 288 and 288 to 300.
    constexpr size_t kPatchIndices = 3 * 48;
    if (!_patches.empty()) return _patches;
    for (const MeshData& mesh : Meshes()) {
        for (size_t first = 0; first < mesh.indices.size(); first += kPatchIndices) {
            Patch& patch = _patches.emplace_back(&mesh, first, std::min(first + kPatchIndices, mesh.indices.size()));
            for (size_t i = first; i < patch.end; ++i) patch.bounds.Include(mesh.vertices[mesh.indices[i]].position);
        }
    }
    return _patches;
}

std::optional<Model::Hit> Model::Cast(const Ray& ray, float maxDistance) const {
    // Needed because `Patches` returns its kept list without going through `Meshes`, and the model
    // would otherwise seem unused.
    Touch();
    std::optional<Hit> nearest;
    for (const Patch& patch : Patches()) {
        if (!Crosses(ray, maxDistance, patch.bounds)) continue;
        const auto corner = [&](size_t i) { return patch.mesh->vertices[patch.mesh->indices[i]].position; };
        for (size_t i = patch.first; i < patch.end; i += 3) {
            const std::optional<Hit> hit = CastAtTriangle(ray, corner(i), corner(i + 1), corner(i + 2));
            if (!hit || hit->distance > maxDistance) continue;
            nearest = hit;
            // Each hit shortens the reach, so later patches that lie wholly beyond it are skipped
            // and the last hit kept is the nearest.
            maxDistance = hit->distance;
        }
    }
    return nearest;
}

std::span<const Attribute> VertexLayout() {
    using enum Attribute::Type;
    // Static, because the returned span only points at it.
    static constexpr Attribute kLayout[] = {
        {Float, 3, offsetof(Vertex, position)}, {Float, 3, offsetof(Vertex, normal)},
        {Float, 2, offsetof(Vertex, uv)},       {Fraction, 4, offsetof(Vertex, color)},
        {Byte, 4, offsetof(Vertex, bones)},     {Fraction, 4, offsetof(Vertex, secondBoneWeight)}};
    return kLayout;
}

}  // namespace Velmora::Engine
