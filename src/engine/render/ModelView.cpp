/*
 * Binds a model's bones to scene objects by name and derives from them where each bone, and the
 * model as a whole, stands in the world. The binding is made when first asked for and kept in the
 * view; matrices and bounds both start from it. Materials and hidden meshes are kept by mesh name,
 * apart from the model's own data.
 */
#include "engine/render/ModelView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/Json.h"
#include "engine/render/Model.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

// The result keeps the model's order, with an empty entry for a name that is not found. Since
// parents come before children, `bones[bone.parent]` is already filled. Children of a missing bone
// are looked for below the holder instead.
std::vector<Ref<Object>> FindBones(const Model& model, Object& wearer) {
    if (model.bones.empty()) return {};
    Object* holder = &wearer;
    while (holder && !holder->Find(model.bones[0].name)) holder = holder->Parent();
    if (!holder) return {};
    std::vector<Ref<Object>> bones;
    for (const BoneData& bone : model.bones) {
        Object* const parent = bone.parent < 0 ? nullptr : bones[bone.parent].Get();
        bones.emplace_back((parent ? parent : holder)->Find(bone.name));
    }
    return bones;
}

}  // namespace

void ModelView::OnEnable() {
    // Makes `Bones` search again for a model even if neither it nor the parent has changed.
    _boundModel = nullptr;
    LiveSet<ModelView>::Join(this);
}

void ModelView::OnDisable() {
    LiveSet<ModelView>::Leave(this);
}

void ModelView::OnRead(const Json& json) const {
    std::vector<std::string> named = hiddenMeshes;
    for (const auto& [mesh, material] : materials) named.push_back(mesh);
    for (const std::string& mesh : named)
        if (model && !model->HasMesh(mesh)) json.Fail("the model \"{}\" has no mesh \"{}\"", model->Name(), mesh);
}

void ModelView::SetMaterial(const std::string& mesh, const Material* material) {
    // With null, the stored material stays, so a later `ShowMesh` brings the mesh back as it
    // looked.
    if (material) materials[mesh] = *material;
    ShowMesh(mesh, material != nullptr);
}

void ModelView::ShowMesh(const std::string& mesh, bool isShown) {
    // Erasing first keeps a name in the list at most once, however often it is hidden.
    std::erase(hiddenMeshes, mesh);
    if (!isShown) hiddenMeshes.push_back(mesh);
}

bool ModelView::IsMeshShown(std::string_view mesh) const {
    return std::ranges::find(hiddenMeshes, mesh) == hiddenMeshes.end();
}

std::vector<Material*> ModelView::AllMaterials() {
    std::vector<Material*> all;
    // `MaterialOf` adds a default entry where there is none; a map's entries do not move, so the
    // earlier pointers stay good.
    if (model)
        for (const MeshData& mesh : model->Meshes()) all.push_back(&MaterialOf(mesh.name));
    return all;
}

void ModelView::SetColor(std::string_view property, Color value) {
    for (Material* material : AllMaterials()) material->SetColor(property, value);
}

void ModelView::SetTexture(std::string_view property, const Sprite* value) {
    for (Material* material : AllMaterials()) material->SetTexture(property, value);
}

void ModelView::SetFloat(std::string_view property, float value) {
    for (Material* material : AllMaterials()) material->SetFloat(property, value);
}

const std::vector<Ref<Object>>& ModelView::Bones() const {
    if (_boundModel != model || _boundParent.Get() != Owner().Parent()) {
        _bones = model ? FindBones(*model, Owner()) : std::vector<Ref<Object>>();
        _boundModel = model;
        _boundParent = Owner().Parent();
    }
    return _bones;
}

std::vector<Mat4> ModelView::BoneMatrices() const {
    std::vector<Mat4> matrices;
    for (const Ref<Object>& object : Bones()) {
        const BoneData& bone = model->bones[matrices.size()];
        // A vertex is first taken relative to its resting joint: with the joint at height 1, one
        // at 1.2 becomes 0.2, which the object's matrix then places. A missing bone moves stiffly
        // with its parent.
        if (object)
            matrices.push_back(glm::translate(object->WorldMatrix(), -bone.position));
        else
            matrices.push_back(bone.parent < 0 ? Owner().WorldMatrix() : matrices[bone.parent]);
    }
    return matrices;
}

Bounds ModelView::WorldBounds() const {
    if (!model || model->bounds.IsEmpty()) return {};
    Bounds posed;
    for (const Ref<Object>& bone : Bones())
        if (bone) posed.Include(bone->Position());
    if (posed.IsEmpty()) return model->bounds.Transformed(Owner().WorldMatrix());
    // Flesh, hats and coat tails reach beyond the joints.
    const float reach = 0.3f * glm::length(model->bounds.Size() * Owner().WorldScale());
    // For a size of (1, 2, 2) at scale 1 the diagonal is 3, so each side moves out by 0.9.
    return {posed.min - reach, posed.max + reach};
}

}  // namespace Velmora::Engine
