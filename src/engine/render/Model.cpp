#include "engine/render/Model.h"

#include <algorithm>

#include "engine/core/Bytes.h"
#include "engine/data/Content.h"

namespace Velmora::Engine {
namespace {

void AddBack(MeshData& mesh) {
    const auto vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < vertexCount; ++i) {
        Vertex back = mesh.vertices[i];
        back.normal = -back.normal;
        mesh.vertices.push_back(back);
    }
    for (size_t i = mesh.indices.size(); i-- > 0;) mesh.indices.push_back(mesh.indices[i] + vertexCount);
}

}  // namespace

std::unique_ptr<Model> Model::Load(const std::string& name) {
    const Path file = Content::Baked("models/" + name + ".model");
    const std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) throw Error("there is no model \"{}\"", name);
    auto model = std::make_unique<Model>();
    ByteReader(*bytes, file.string())(*model);
    if (model->bones.size() > kMaxBones) throw Error("the model \"{}\" has more than {} bones", name, kMaxBones);
    model->_name = name;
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

bool Model::HasMesh(std::string_view name) const {
    return std::ranges::find(meshes, name, &MeshData::name) != meshes.end();
}

const std::vector<MeshData>& Model::Sided() const {
    if (_sided.empty()) {
        _sided = meshes;
        for (MeshData& mesh : _sided)
            if (mesh.doubleSided) AddBack(mesh);
    }
    return _sided;
}

const MeshBuffer& Model::Buffer(size_t mesh) const {
    if (_buffers.empty()) _buffers = std::vector<MeshBuffer>(meshes.size());
    MeshBuffer& buffer = _buffers[mesh];
    if (!buffer.Exists()) {
        buffer.SetVertices(Sided()[mesh].vertices, VertexLayout());
        buffer.SetIndices(Sided()[mesh].indices);
    }
    return buffer;
}

std::span<const Attribute> VertexLayout() {
    using enum Attribute::Type;
    static constexpr Attribute kLayout[] = {
        {Float, 3, offsetof(Vertex, position)}, {Float, 3, offsetof(Vertex, normal)},
        {Float, 2, offsetof(Vertex, uv)},       {Fraction, 4, offsetof(Vertex, color)},
        {Byte, 4, offsetof(Vertex, bones)},     {Fraction, 4, offsetof(Vertex, secondBoneWeight)}};
    return kLayout;
}

}  // namespace Velmora::Engine
