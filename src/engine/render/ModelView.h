#pragma once

#include <map>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {

class Model;
struct ViewCache;

/// Shows a model at its object. Every field may be changed at any time.
///
/// A model with bones follows the objects that bear their names, looked for below the nearest object, from its own
/// upward, that has the first of them. So several models can share one skeleton. Without one it stays at rest.
class ModelView final : public Component {
public:
    /// This view's own material for a mesh, to be changed in place.
    Material& MaterialOf(const std::string& mesh) { return materials[mesh]; }
    /// Copies a material onto a mesh and shows the mesh. With null, the mesh is hidden.
    void SetMaterial(const std::string& mesh, const Material* material);
    void ShowMesh(const std::string& mesh, bool isShown);
    bool IsMeshShown(std::string_view mesh) const;
    /// Sets a named property (see `Material`) on all its meshes.
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, const Sprite* value);
    void SetFloat(std::string_view property, float value);
    void SetGlow(float amount) { glow = amount; }

    /// Empty without a model.
    Bounds WorldBounds() const;
    /// For each bone, from the model at rest to the world. Empty if it follows no skeleton.
    std::vector<Mat4> BoneMatrices() const;

    void OnRead(const Json& json) const;
    VELMORA_FIELDS(model, tint, glow, flash, materials, hiddenMeshes, castsShadow)
    VELMORA_HANDLERS_WITH(Component, SetGlow)

    const Model* model = nullptr;
    /// These three come on top of every mesh's material.
    Color tint = kWhite;
    float glow = 0;
    float flash = 0;
    std::map<std::string, Material> materials;
    std::vector<std::string> hiddenMeshes;
    bool castsShadow = true;

    /// What the renderer remembers of it from frame to frame.
    std::shared_ptr<ViewCache> cache;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<Material*> AllMaterials();
    const std::vector<Ref<Object>>& Bones() const;

    mutable std::vector<Ref<Object>> _bones;
    mutable const Model* _boundModel = nullptr;
    mutable Ref<Object> _boundParent;
};

}  // namespace Velmora::Engine
