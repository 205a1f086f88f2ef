/*
 * Reads a model's bones and ties vertices to them. Bones refer to their parents by index into
 * `bones`, so the order of that list must not change once it is read.
 */
#include "bake/models/Skeleton.h"

#include "bake/models/Geometry.h"
#include "engine/data/Codec.h"

namespace Velmora::Bake {

void Skeleton::Read(const Json& list) {
    if (list.Elements().size() > 256) list.Fail("too many bones");
    for (const Json& bone : list.Elements()) {
        bone.AllowOnly({"name", "parent", "at"});
        // `IndexOf` sees only the bones added so far, so a parent must be listed before its
        // children.
        const Json* parent = bone.Find("parent");
        bones.push_back({bone["name"].Text(), parent ? IndexOf(parent->Text()) : -1, FromJson<Vec3>(bone["at"])});
    }
}

int Skeleton::IndexOf(const std::string& name) const {
    const auto found = std::ranges::find(bones, name, &BoneData::name);
    if (found == bones.end()) throw Error("the skeleton has no bone \"{}\"", name);
    return found - bones.begin();
}

Vec3 Skeleton::TipOf(int bone) const {
    if (const auto child = std::ranges::find(bones, bone, &BoneData::parent); child != bones.end())
        return child->position;
    const Vec3 joint = bones[bone].position;
    return bones[bone].parent < 0 ? joint : 2.0f * joint - bones[bones[bone].parent].position;
}

void Skeleton::Bind(Vertex& vertex, const std::vector<std::string>& names) const {
    if (names.empty()) return;
    std::vector<std::pair<float, int>> nearest;
    for (const std::string& name : names) {
        const int bone = IndexOf(name);
        // The small addition avoids 0 / 0 below when a vertex lies on both bones.
        nearest.emplace_back(DistanceToSegment(vertex.position, bones[bone].position, TipOf(bone)) + 1e-4f, bone);
    }
    std::ranges::sort(nearest);
    // Fills every slot, so a vertex with a single bone needs no more.
    vertex.bones.fill(nearest[0].second);
    if (nearest.size() == 1) return;
    // The steep falloff keeps the blend to about a limb's thickness either side of a joint.
    const float pull = std::pow(nearest[0].first / nearest[1].first, 4.0f);
    vertex.bones[1] = nearest[1].second;
    // At equal distances the second bone gets 128 of 255; when it is twice as far as the first,
    // about 15.
    vertex.secondBoneWeight = RoundHalfEven(255 * pull / (1 + pull));
}

}  // namespace Velmora::Bake
