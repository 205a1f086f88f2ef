/*
 * Draws animation clips as strips of still frames. Draw lays out a label for each frame and, below
 * it, one portrait for each yaw of the scene that Posed builds. Posed skins the model for one
 * moment of the clip, adds striped ground and puts the held items at the hand sockets. DrawClips
 * and DrawAllClips keep a Simulation alive while ClipsFor picks the clips that fit the model and
 * Draw uses them; the first makes one sheet from the prefixes, the second splits the clips into
 * pages.
 */
#include "dev/ClipSheet.h"

#include "bake/models/ContactSheet.h"
#include "bake/models/Portrait.h"
#include "dev/Simulation.h"
#include "engine/animation/AnimationFile.h"
#include "engine/animation/MotionClip.h"
#include "engine/core/Lists.h"
#include "engine/data/Content.h"
#include "engine/render/Model.h"

namespace Velmora::Dev {
namespace {

using namespace Bake;

constexpr float kStripeWidth = 0.25f;
constexpr size_t kClipsPerPage = 8;

// Each mesh is taken by value, so the model's own vertices stay as they are for the next frame.
// The matrix is asked for vertex by vertex: a skinned body needs a different one for each, a held
// item the same one. Normals get a fourth component of 0, which keeps the translation out of them.
void AddMoved(ModelData& scene, const Model& model, const std::function<Mat4(const Vertex&)>& matrixOf) {
    for (MeshData mesh : model.Meshes()) {
        for (Vertex& vertex : mesh.vertices) {
            const Mat4 matrix = matrixOf(vertex);
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.normal = matrix * Vec4(vertex.normal, 0);
        }
        scene.meshes.push_back(std::move(mesh));
    }
}

/// Stripes that pass under the figure as its root travels: a planted foot stays on its stripe.
MeshData Ground(float travelled, float height) {
    MeshData ground{.doubleSided = true};
    // Nine stripes are laid around the figure, who stays at the origin. With 0.6 travelled,
    // floor(2.4) - 4 gives -2 as the first, and the ground reaches from -1.1 to 1.15 along z. The
    // tone hangs on the stripe's own number, not its place among the nine, so a stripe keeps its
    // colour from frame to frame.
    const int first = static_cast<int>(std::floor(travelled / kStripeWidth)) - 4;
    for (int stripe = first; stripe < first + 9; ++stripe) {
        const std::uint8_t tone = stripe % 2 == 0 ? 170 : 215;
        for (const Vec2 corner : {Vec2(-1, 0), {-1, 1}, {1, 1}, {-1, 0}, {1, 1}, {1, 0}}) {
            ground.indices.push_back(ground.vertices.size());
            ground.vertices.push_back(
                {.position = {corner.x / 2, height, (stripe + corner.y) * kStripeWidth - travelled},
                 .color = {tone, tone, 130, 255}});
        }
    }
    return ground;
}

ModelData Posed(const ClipSheet& sheet, const BodyMotion& body, float seconds) {
    const Rig& rig = body.GetRig();
    const Pose pose = body.PoseAt(seconds);
    const Vec4 root = body.RootAt(seconds);
    std::vector<Mat4> skin;
    for (size_t bone = 0; bone < rig.bones.size(); ++bone) {
        const Joint joint = pose.Locate(bone);
        // Takes a vertex from the rest pose to the posed one: subtracting the rotated rest
        // position makes the bone turn about its own joint. The root's turn is applied last, about
        // the upward axis, while its travel is left to the ground.
        skin.push_back(glm::mat4_cast(AngleAxis(root.w, kUp)) *
                       Compose(joint.position - joint.rotation * rig.bones[bone].rest, joint.rotation, Vec3(1)));
    }
    // The root's travel is shown by moving the ground the other way: back by root.z and down by
    // root.y.
    ModelData scene{.meshes = {Ground(root.z, -root.y)}};
    AddMoved(scene, Resource<Model>(sheet.model), [&](const Vertex& vertex) {
        // The weight is a byte that gives the second bone's share: 51 means 0.2 of the second and
        // 0.8 of the first.
        const float second = vertex.secondBoneWeight / 255.0f;
        return skin[vertex.bones[0]] * (1 - second) + skin[vertex.bones[1]] * second;
    });
    for (const auto& [name, item] :
         {std::pair("RightHandSocket", sheet.rightHand), {"LeftHandSocket", sheet.leftHand}}) {
        if (item == "none" || !rig.sockets.contains(name)) continue;
        const Rig::Socket& socket = rig.sockets.at(name);
        const Mat4 placement = skin[rig.Find(socket.bone)] * Compose(socket.at, socket.rotation, Vec3(1));
        AddMoved(scene, Resource<Model>(item), [&](const Vertex&) { return placement; });
    }
    return scene;
}

/// The clips that the sheet's model can play, among those whose names start with a prefix.
std::vector<const MotionClip*> ClipsFor(const ClipSheet& sheet, const std::string& prefix) {
    const auto& bones = Resource<Model>(sheet.model).bones;
    std::vector<const MotionClip*> clips;
    for (const std::string& name : AnimationFile::ListAll("clips")) {
        // The added dot lets a prefix ask for a whole name: "Run." finds "Run" and "Run.Fast" but
        // not "Runner", while "Run" finds all three. An empty prefix finds every clip.
        if (!(name + '.').starts_with(prefix)) continue;
        const MotionClip& clip = Resource<MotionClip>(name);
        // Bones must agree in name and order, because Posed uses the model's bone numbers as
        // indices into matrices built from the clip's rig.
        if (clip.body && std::ranges::equal(clip.body->GetRig().bones, bones, {}, &Rig::Bone::name, &BoneData::name))
            clips.push_back(&clip);
    }
    return clips;
}

}  // namespace

Bitmap ClipSheet::Draw(std::span<const MotionClip* const> clips) const {
    const float height = Resource<Model>(model).bounds.max.y;
    const int cell = kSheetWidth / frames;
    Bitmap sheet = BlankSheet(kSheetWidth, clips.size() * (kLabelHeight + yaws.size() * cell));
    int top = 0;
    for (const MotionClip* clip : clips) {
        for (int frame = 0; frame < frames; ++frame) {
            // A loop's end is the same moment as its start, so it is left out: 2 seconds in 8
            // frames go from 0 to 1.75 in steps of 0.25. A clip that does not loop shows its end,
            // so the last frame is at 2.
            const float seconds = clip->length * frame / (clip->loops ? frames : frames - 1);
            DrawLabel(sheet, fmt::format("{:.2f}  {}", seconds, frame == 0 ? clip->name : ""), frame * cell + 4,
                      top + 3);
            const ModelData scene = Posed(*this, *clip->body, seconds);
            for (size_t view = 0; view < yaws.size(); ++view) {
                const PortraitView camera{.yaw = 180 - yaws[view],
                                          .pitch = 7,
                                          .size = cell,
                                          .centre = kUp * height * 0.56f,
                                          .span = height * 1.3f,
                                          .outline = 0};
                DrawOver(sheet, DrawPortrait(scene, camera), frame * cell, top + kLabelHeight + view * cell);
            }
        }
        top += kLabelHeight + yaws.size() * cell;
    }
    return sheet;
}

void DrawClips(const GameOptions& options, const ClipSheet& sheet, const Path& output) {
    const Simulation game(options);
    std::vector<const MotionClip*> clips;
    for (const std::string& prefix : sheet.prefixes) {
        const std::vector<const MotionClip*> found = ClipsFor(sheet, prefix);
        if (found.empty()) throw Error("no clip for {} has a name that starts with \"{}\"", sheet.model, prefix);
        Append(clips, found);
    }
    sheet.Draw(clips).SavePng(output);
}

void DrawAllClips(const GameOptions& options, const Path& folder) {
    const Simulation game(options);
    const ClipSheet sheet{.frames = 8, .yaws = {70}};
    const std::vector<const MotionClip*> clips = ClipsFor(sheet, "");
    // Twenty clips give pages of 8, 8 and 4, named 01.png to 03.png. The minimum keeps the last
    // span within the list.
    for (size_t first = 0; first < clips.size(); first += kClipsPerPage)
        sheet.Draw(std::span(clips).subspan(first, std::min(kClipsPerPage, clips.size() - first)))
            .SavePng(folder / fmt::format("{:02}.png", first / kClipsPerPage + 1));
}

}  // namespace Velmora::Dev
