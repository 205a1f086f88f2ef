/*
 * Turns a named recipe into bones and meshes, plus an icon view if the recipe asks for one. The
 * skeleton is read first, then parameters are bound and shapes built into pieces, which the later
 * steps change in place. Shade works on the whole model at once, and GiveSheetsBacks relies on the
 * normals it sets. ToModel comes last and turns the polygons into indexed triangles.
 */
#include "bake/models/BuildModel.h"

#include "bake/models/Assembler.h"
#include "bake/models/Shading.h"
#include "bake/models/Skeleton.h"
#include "engine/core/Text.h"

namespace Velmora::Bake {
namespace {

// Clamps first, because a larger share would wrap around in a byte: 1.2 gives 306, which would be
// stored as 50. Rounds to the nearest step, so 0.5 becomes 128.
std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255));
}

Vertex ToVertex(const Corner& corner, const Style& style) {
    const Color color = corner.color;
    return {.position = corner.position,
            .normal = corner.normal,
            .uv = corner.uv,
            .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
            .sway = ToByte(corner.sway),
            .emission = ToByte(style.emission),
            .gloss = ToByte(style.gloss)};
}

// Corners that give the same bytes share a vertex, but only within this piece, as the map starts
// empty on each call.
void AddToMesh(MeshData& mesh, const Piece& piece, const Skeleton& skeleton) {
    std::unordered_map<std::string, std::uint32_t> indexOfBytes;
    const auto add = [&](const Corner& corner) {
        Vertex vertex = ToVertex(corner, piece.style);
        // Must come before the bytes are taken, so that corners bound differently stay apart.
        skeleton.Bind(vertex, piece.style.bones);
        const std::string bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        const auto [entry, isNew] = indexOfBytes.emplace(bytes, mesh.vertices.size());
        if (isNew) mesh.vertices.push_back(vertex);
        mesh.indices.push_back(entry->second);
    };
    // Cuts each face into a fan around its first corner, which works because faces are convex: a
    // quad gives 0 1 2 and 0 2 3.
    for (const Face& face : piece.faces)
        for (size_t i = 2; i < face.corners.size(); ++i)
            for (const size_t corner : {size_t{0}, i - 1, i}) add(face.corners[corner]);
}

/// Sheets in a mesh that is mostly solid get a back of their own, so that the solids can still be culled.
void GiveSheetsBacks(Pieces& pieces) {
    std::map<std::string, int> sheetLead;
    // Above zero, the mesh stays double-sided. With 10 sheet faces, 15 solid ones leave 20 - 15 =
    // 5, but 25 leave -5 and the sheets get backs.
    for (const Piece& piece : pieces)
        sheetLead[piece.style.mesh] += std::ssize(piece.faces) * (piece.style.doubleSided ? 2 : -1);
    Pieces backs;
    for (Piece& piece : pieces) {
        if (!piece.style.doubleSided || sheetLead[piece.style.mesh] > 0) continue;
        // Cleared before the copy, so that neither side makes ToModel mark the whole mesh as
        // double-sided.
        piece.style.doubleSided = false;
        backs.push_back(piece);
        TurnInsideOut(backs.back().faces);
    }
    ForEachCorner(backs, [](Corner& corner) { corner.normal = -corner.normal; });
    Append(pieces, backs);
}

ModelData ToModel(const Pieces& pieces, const Skeleton& skeleton) {
    ModelData model{.bones = skeleton.bones, .bounds = BoundsOf(pieces)};
    for (const Piece& piece : pieces) {
        auto mesh = std::ranges::find(model.meshes, piece.style.mesh, &MeshData::name);
        if (mesh == model.meshes.end()) mesh = model.meshes.insert(mesh, {.name = piece.style.mesh});
        // One double-sided piece is enough to make the whole mesh so.
        mesh->doubleSided |= piece.style.doubleSided;
        AddToMesh(*mesh, piece, skeleton);
    }
    return model;
}

void Shade(Node& recipe, Pieces& pieces) {
    for (Piece& piece : pieces) {
        SetNormals(piece);
        Mottle(piece);
    }
    // A fifth of the model's diagonal, within limits: a diagonal of 3 gives 0.6, one of 20 gives 2
    // rather than 4.
    const float reach = std::clamp(glm::length(BoundsOf(pieces).Size()) * 0.2f, 0.05f, 2.0f);
    BakeOcclusion(pieces, {.strength = recipe.Get("occlusion", 0.85f),
                           .reach = std::max(recipe.Get("reach", reach), 0.01f),
                           .ground = recipe.Flag("ground", true),
                           .shade = recipe.scope.ToColor("shade")});
}

// An object describes the view, any other true value asks for the default one, and a missing or
// false value means no icon.
std::optional<PortraitView> ReadIcon(Node& recipe) {
    const std::optional<Json> icon = recipe.Find("icon");
    if (!icon || !IsTrue(*icon)) return std::nullopt;
    return icon->IsObject() ? FromJson<PortraitView>(*icon) : PortraitView();
}

}  // namespace

BuiltModel BuildModel(const RecipeBook& book, const std::string& name) {
    const RecipeChoice choice = book.Find(name);
    const Json& file = *choice.file;
    file.AllowOnly({"extends", "params", "import", "variants", "parts", "library", "skeleton", "occlusion", "reach",
                    "ground", "icon", "shapes"});
    Skeleton skeleton;
    Scope scope(book.Palette(), skeleton, StableHash(name));
    if (const Json* bones = file.Find("skeleton")) {
        const Json* list = bones->IsText() ? book.Find(bones->Text()).file : bones;
        if (!list) bones->Fail("there is no such file");
        skeleton.Read(*list);
    }
    // Keeps a reference to the skeleton, which has to outlive it.
    const Assembler assembler(book, skeleton);
    assembler.BindParameters(choice, Json::Object(), scope);
    Pieces pieces = assembler.BuildShapes(file["shapes"], file, scope, {});
    // Clipping or omitting sides can leave a piece without faces.
    std::erase_if(pieces, [](const Piece& piece) { return piece.faces.empty(); });

    Node recipe(file, scope);
    Shade(recipe, pieces);
    GiveSheetsBacks(pieces);
    return {ToModel(pieces, skeleton), ReadIcon(recipe)};
}

}  // namespace Velmora::Bake
