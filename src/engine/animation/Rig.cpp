/*
 * Loads a skeleton and what is said about it. The bones come first, because limbs, masks and
 * sockets name them and are checked against them. Reading also sets up what poses rely on: parents
 * stand before their children, and a limb always hangs from a further bone.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Text.h"
#include "engine/data/Codec.h"
#include "engine/data/Content.h"

namespace Velmora::Engine {

std::unique_ptr<Rig> Rig::Load(const std::string& name) {
    const Json json = Content::LoadJson(fmt::format("animations/rigs/{}.json", name));
    json.AllowOnly({"skeleton", "limbs", "sockets", "masks"});
    auto rig = std::make_unique<Rig>();
    rig->ReadBones(Content::LoadJson(fmt::format("models/{}.json", json["skeleton"].Text())));
    if (const Json* limbs = json.Find("limbs"))
        for (const Json& limb : limbs->Elements()) rig->limbs.push_back(rig->ReadLimb(limb));
    if (const Json* masks = json.Find("masks"))
        for (const Json& mask : masks->Members()) rig->masks[mask.Key()] = rig->ReadMask(mask);
    if (const Json* sockets = json.Find("sockets")) {
        // The index is dropped; the call is there to fail on an unknown bone, which reading the
        // sockets as plain text would let pass.
        for (const Json& socket : sockets->Members()) rig->Named(socket["bone"]);
        ReadJson(*sockets, rig->sockets);
    }
    return rig;
}

void Rig::ReadBones(const Json& list) {
    if (list.Elements().empty() || list.Elements().size() > kMaxBones) list.Fail("a rig has 1 to {} bones", kMaxBones);
    for (const Json& json : list.Elements()) {
        // Looks only among the bones read so far, which forces parents to come first. The first
        // bone becomes the root, whatever it says of a parent.
        const int parent = bones.empty() ? -1 : Named(json["parent"]);
        const Vec3 rest = FromJson<Vec3>(json["at"]);
        // Plain subtraction will do because bones rest unrotated: a parent at (0, 1, 0) and a
        // child at (0.2, 1.4, 0) give (0.2, 0.4, 0).
        bones.push_back({json["name"].Text(), parent, rest, parent < 0 ? rest : rest - bones[parent].rest});
    }
    // A second pass, as a twin may come later in the list. A name with neither side in it stays
    // the same and finds itself.
    for (Bone& bone : bones) {
        const int twin = Find(bone.name.starts_with("Left") ? ReplaceAll(bone.name, "Left", "Right")
                                                            : ReplaceAll(bone.name, "Right", "Left"));
        bone.opposite = twin < 0 ? Find(bone.name) : twin;
    }
}

Rig::Limb Rig::ReadLimb(const Json& json) const {
    json.AllowOnly({"end", "bend", "sole"});
    if (limbs.size() == kMaxLimbs) json.Fail("a rig has at most {} limbs", kMaxLimbs);
    Limb limb{.end = Named(json["end"]), .bend = FromJson<Vec3>(json["bend"])};
    limb.lower = bones[limb.end].parent;
    // The test keeps a parent of -1 from being used as an index. An `upper` of 0 then stands for
    // any chain too short, including one whose upper bone would be the hips.
    limb.upper = limb.lower > 0 ? bones[limb.lower].parent : 0;
    if (limb.upper == 0) json.Fail("a limb is three bones that hang from a fourth");
    if (const Json* sole = json.Find("sole")) limb.sole = FromJson<Vec2>(*sole);
    return limb;
}

std::vector<float> Rig::ReadMask(const Json& json) const {
    // -1 marks bones that the mask does not name.
    std::vector<float> shares(bones.size(), -1);
    for (const Json& member : json.Members()) {
        // The bone's name is the member's key, so a copy carries it as its text for Named to look
        // up and report on.
        Json name = member;
        name.Assign(member.Key());
        shares[Named(name)] = member.Float();
    }
    // Unnamed bones take their parent's share, and the hips take 0. One forward pass is enough
    // since parents come first: naming just a chest with 1 gives 1 to all that hangs from it and 0
    // to the legs beside it.
    for (size_t i = 0; i < bones.size(); ++i)
        if (shares[i] < 0) shares[i] = i == 0 ? 0 : shares[bones[i].parent];
    return shares;
}

int Rig::Find(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

int Rig::Named(const Json& bone) const {
    const int index = Find(bone.Text());
    if (index < 0) bone.Fail("the rig has no bone \"{}\"", bone.Text());
    return index;
}

const Rig::Limb* Rig::LimbOf(int bone) const {
    for (const Limb& limb : limbs)
        if (bone == limb.upper || bone == limb.lower || bone == limb.end) return &limb;
    return nullptr;
}

}  // namespace Velmora::Engine
