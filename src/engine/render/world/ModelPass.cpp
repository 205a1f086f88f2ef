/*
 * Draws models in three ways: solid meshes, blended meshes, and depth alone for the shadow map. A
 * model outside any merged batch is split into parts, and each part picks a shader variant by its
 * defines, sets placement and look, and sends its triangles. Merged models share buffers, so their
 * triangles are gathered over all subjects first and then drawn batch by batch. The winding that
 * counts as front is global GL state, which both paths set for themselves before they draw.
 */
#include "engine/render/world/ModelPass.h"

#include <GLES3/gl3.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/world/MergedBatch.h"
#include "engine/render/world/Shaders.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {
namespace {

/// One mesh of one model, with the view's own tint, glow and flash worked into its material.
struct Part {
    size_t mesh;
    Color tint;
    const Sprite* texture = nullptr;
    float glow = 0, flash = 0;
    bool isBlended = false;
};

std::vector<Part> PartsOf(const Subject& subject) {
    const ModelView& view = *subject.view;
    std::vector<Part> parts;
    const std::vector<MeshData>& meshes = subject.Shape().Meshes();
    for (size_t mesh = 0; mesh < meshes.size(); ++mesh) {
        const std::string& name = meshes[mesh].name;
        Part part{.mesh = mesh, .tint = view.tint, .glow = view.glow, .flash = view.flash};
        if (const auto found = view.materials.find(name); found != view.materials.end()) {
            const Material& material = found->second;
            part = {mesh, view.tint * material.color, material.texture, std::max(view.glow, material.glow),
                    std::max(view.flash, material.flash)};
        }
        // Judged after the material is applied, so a material alone can move a mesh to the blended
        // pass. A tint alpha of 0 leaves the mesh out of every pass.
        part.isBlended = part.texture || part.tint.a < 1 || subject.Shape().IsTranslucent(mesh);
        if (part.tint.a > 0 && view.IsMeshShown(name)) parts.push_back(part);
    }
    return parts;
}

/// Makes current the variant of the shader that puts a model in its place.
Program& UsePlacing(const Subject& subject, const std::string& defines) {
    const Mat4& world = subject.view->Owner().WorldMatrix();
    // Mirroring flips the winding on screen, and culling would then remove the near faces and keep
    // the far ones. Both cases are set because the state outlasts the model.
    glFrontFace(glm::determinant(world) < 0 ? GL_CCW : GL_CW);
    std::vector<Vec4> rows;
    for (const Mat4& bone : subject.view->BoneMatrices()) {
        // The shader takes three rows for each bone, and transposing turns rows into the columns
        // that glm can hand over. The fourth row of an affine matrix is 0, 0, 0, 1 and is not
        // sent. The shader's 144 rows have room for 48 bones.
        const Mat4 turned = glm::transpose(bone);
        rows.insert(rows.end(), {turned[0], turned[1], turned[2]});
    }
    Program& program = Program::Use(kModelShader, defines + (rows.empty() ? " PLACED" : " SKINNED"));
    program.Set("uWorld", world);
    program.Set("uBones", rows);
    return program;
}

std::string ShadowDefine(const Shot& shot) {
    return shot.toShadow ? "SHADOWED" : "";
}

/// The shader for as many lamps as `Shot::Lamps` gives.
std::string LookDefines(const Shot& shot, std::span<const Vec4> lamps) {
    // Each lamp fills two rows, hence the doubled limit: with kFewLamps at 2, four rows still pick
    // FEW_LAMPS and six pick MANY_LAMPS.
    return ShadowDefine(shot) + (lamps.empty() ? "" : lamps.size() <= 2 * kFewLamps ? " FEW_LAMPS" : " MANY_LAMPS");
}

void SetLook(Program& program, const Shot& shot, const Part& part, bool hasRim, std::span<const Vec4> lamps) {
    const Environment& environment = shot.environment;
    shot.Light(program);
    program.Set("uLamps", lamps);
    program.Set("uShadowTexel", shot.shadowTexel);
    program.Set("uShadeTint", environment.shadeTint.Rgb() * environment.intensity);
    program.Set("uWash", environment.wash);
    program.Set("uWind", environment.wind);
    program.Set("uRim", environment.rimLight.Rgb() * (hasRim ? environment.intensity : 0));
    program.Set("uTint", part.tint.Rgba());
    program.Set("uGlow", part.glow * Lerp(0.35f, 1.0f, GlowPulse()));
    program.Set("uFlash", Clamp01(part.flash));
    if (!part.texture) return;
    program.Set("uArea", Vec4(part.texture->area.min, part.texture->area.max));
    Texture::PageOf(*part.texture).Bind(0);
}

/// Draws one mesh. A rigid model's faces are chosen here; one with bones bends them, so the driver culls those.
void DrawMesh(const Subject& subject, size_t mesh, const Frustum& frustum, Vec4 eye) {
    if (subject.IsSkinned()) return subject.Shape().Buffer(mesh).Draw();
    const Mat4& world = subject.view->Owner().WorldMatrix();
    thread_local std::vector<std::uint32_t> chosen;
    chosen.clear();
    // The choice is made in the model's own space, so the frustum and the eye are carried back
    // into it once instead of every triangle being carried out. An eye whose w is 0 is a
    // direction, which the inverse turns but does not shift.
    subject.Shape().Facing().Choose(mesh, frustum.Within(world), glm::inverse(world) * eye, chosen);
    subject.Shape().Buffer(mesh).DrawChoice(chosen);
}

void DrawParts(const Subject& subject, const Shot& shot, bool blended) {
    thread_local std::vector<Vec4> scratch;
    const Bounds& box = subject.Box();
    // Swaying moves a vertex after it is lit, so the box need not grow for it.
    const std::span<const Vec4> lamps = shot.Lamps(shot.LampsReaching(box), scratch);
    for (const Part& part : PartsOf(subject)) {
        if (part.isBlended != blended) continue;
        Program& program = UsePlacing(subject, LookDefines(shot, lamps) + (part.texture ? " TEXTURED" : ""));
        SetLook(program, shot, part, subject.IsFigure(), lamps);
        DrawMesh(subject, part.mesh, shot.frustum, shot.eye);
    }
}

/// Draws the merged ones among some subjects with the shader that `prepare` makes ready for the lamps that reach
/// them, or with the current one if there is no shot to light them.
void DrawMerged(
    std::span<const Subject> subjects, const Frustum& frustum, Vec4 eye, const Shot* shot,
    const std::function<void(LampSet)>& prepare = [](LampSet) {}) {
    // Triangles of mirrored models had their corners swapped when they were merged, so one winding
    // serves the whole batch.
    glFrontFace(GL_CW);
    for (const Subject& subject : subjects)
        if (subject.IsMerged() && frustum.Touches(subject.Box()))
            subject.cache->batch->Choose(subject.cache->piece, frustum, eye, shot);
    // A batch turns up here once for each of its subjects. Drawing clears its choice, so the first
    // subject draws it for all and the rest find nothing left.
    for (const Subject& subject : subjects)
        if (subject.cache->batch && subject.cache->batch->HasChoice()) subject.cache->batch->DrawChosen(prepare);
}

}  // namespace

void DrawSolidModels(std::span<const Subject> subjects, const Shot& shot) {
    glEnable(GL_CULL_FACE);
    for (const Subject& subject : subjects)
        if (subject.isInView && !subject.IsMerged()) DrawParts(subject, shot, false);
    DrawMerged(subjects, shot.frustum, shot.eye, &shot, [&](LampSet chosen) {
        thread_local std::vector<Vec4> scratch;
        const std::span<const Vec4> lamps = shot.Lamps(chosen, scratch);
        // An empty part will do, since each model's tint is already in its merged vertices.
        SetLook(Program::Use(kModelShader, LookDefines(shot, lamps)), shot, {}, false, lamps);
    });
    glDisable(GL_CULL_FACE);
}

void DrawBlendedModels(const std::vector<Subject>& subjects, const Shot& shot) {
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The subjects run from near to far, so walking backwards lays nearer surfaces over farther
    // ones. Merged models are skipped because no shape with a translucent mesh is let into a
    // batch.
    for (auto subject = subjects.rbegin(); subject != subjects.rend(); ++subject)
        if (subject->isInView && !subject->IsMerged()) DrawParts(*subject, shot, true);
    glDisable(GL_CULL_FACE);
}

void DrawCasters(const std::vector<Subject>& casters, const Mat4& toClip, Vec3 toSun) {
    const Frustum frustum(toClip);
    glEnable(GL_CULL_FACE);
    for (const Subject& caster : casters) {
        // Tested against the sun's own frustum and not `isInView`, because a model off the screen
        // can still throw its shadow into the picture.
        if (caster.IsMerged() || !frustum.Touches(caster.Box())) continue;
        UsePlacing(caster, "DEPTH_ONLY").Set("uToClip", toClip);
        for (const Part& part : PartsOf(caster))
            if (part.tint.a > 0.5f && !caster.Shape().IsTranslucent(part.mesh))
                DrawMesh(caster, part.mesh, frustum, Vec4(toSun, 0));
    }
    // Merged vertices need neither PLACED nor SKINNED. This variant is a program with uniforms of
    // its own, so it needs `uToClip` too, and it must be current before DrawMerged, whose default
    // `prepare` changes no shader.
    Program::Use(kModelShader, "DEPTH_ONLY").Set("uToClip", toClip);
    DrawMerged(casters, frustum, Vec4(toSun, 0), nullptr);
    glDisable(GL_CULL_FACE);
}

}  // namespace Velmora::Engine
