#pragma once

#include <memory>
#include <optional>

#include "engine/render/ModelData.h"
#include "engine/render/gl/MeshBuffer.h"

namespace Velmora::Engine {

class FacingTriangles;

/// A baked model. Fields hold one as `const Model*`.
class Model : private ModelData {
public:
    static constexpr size_t kMaxBones = 48;

    static std::unique_ptr<Model> Load(const std::string& name);
    /// Every model there is, in order of name.
    static std::vector<std::string> Names();
    /// From now on, what uses a model counts for `ReleaseUnused`.
    static void StartCountingUse();
    /// Gives back the meshes, and what was made of them for drawing, of every loaded model that no view shows and
    /// nothing has used since `StartCountingUse`. The models stay, and read their file again when next used.
    static void ReleaseUnused();

    using ModelData::bones;
    using ModelData::bounds;
    /// As baked.
    const std::vector<MeshData>& Meshes() const;
    const std::string& Name() const { return _name; }
    bool HasMesh(std::string_view name) const;

    /// The meshes in the form in which they are drawn: a double-sided one has a second set of triangles for its back.
    const std::vector<MeshData>& Sided() const;
    /// Whether any vertex of that mesh lets what is behind it through.
    bool IsTranslucent(size_t mesh) const { return _isTranslucent[mesh]; }
    const MeshBuffer& Buffer(size_t mesh) const;
    /// The triangles of `Sided`, a group for each mesh, in the model's space.
    const FacingTriangles& Facing() const;

    struct Hit {
        /// In lengths of the ray's direction.
        float distance;
        /// Not of unit length.
        Vec3 normal;
    };
    /// The first front face that a ray in the model's space meets.
    std::optional<Hit> Cast(const Ray& ray, float maxDistance) const;

private:
    /// A run of one mesh's indices that a ray can miss as a whole.
    struct Patch {
        const MeshData* mesh;
        size_t first, end;
        Bounds bounds;
    };

    const std::vector<Patch>& Patches() const;
    /// Counts it as used since `StartCountingUse`.
    void Touch() const;

    std::string _name;
    mutable int _usedIn = 0;
    mutable bool _isReleased = false;
    std::vector<bool> _isTranslucent;
    mutable std::vector<MeshData> _sided;
    mutable std::vector<Patch> _patches;
    mutable std::vector<MeshBuffer> _buffers;
    mutable std::shared_ptr<FacingTriangles> _facing;
};

/// How a `Vertex` reaches the shaders.
std::span<const Attribute> VertexLayout();

}  // namespace Velmora::Engine
