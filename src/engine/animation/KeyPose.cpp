/*
 * Reads a key pose from JSON and solves it into bone rotations. `Apply` layers named poses,
 * mirroring and single bones into `_bones`, which runs parallel to the rig's bones with the hips
 * at 0. `Solve` then places the hips, turns the bones and bends the limbs last, since their bases
 * depend on the body.
 */
#include "engine/animation/KeyPose.h"

#include "engine/animation/AnimationFile.h"
#include "engine/data/Codec.h"

namespace Velmora::Engine {
namespace {

constexpr int kDeepestPose = 16;
constexpr std::string_view kOtherKeys[] = {"pose", "add", "mirror", "time", "ease", "root", "rootYaw", "event"};
/// How strongly an elbow leans away from the body, and a knee toward its toes.
constexpr float kElbowSplay = 0.45f, kKneeFollow = 0.8f;

/// Where an elbow or a knee goes when the limb simply swings from rest to its target.
Vec3 NaturalBend(const Pose& pose, const Rig::Limb& limb, Vec3 target) {
    const Joint base = pose.BaseOf(limb);
    const Vec3 along = glm::conjugate(base.rotation) * Normalized(target - base.position);
    const Vec3 hinge = glm::cross(-kUp, limb.bend);
    // For a limb that bends forward: hanging down it gives forward, raised forward it gives up.
    // Out to the side, along the hinge, the cross product vanishes and the second term brings back
    // forward.
    return base.rotation * (glm::cross(hinge, along) + limb.bend * std::abs(glm::dot(hinge, along)));
}

}  // namespace

void KeyPose::Apply(const Json& json, const AnimationFile& file, int depth) {
    if (depth > kDeepestPose) json.Fail("this pose is made from itself");
    // Only the outermost call clears; deeper down, that would lose what earlier names had added.
    if (depth == 0 && json.Find("pose")) *this = KeyPose(*_rig);
    for (const char* key : {"pose", "add"}) {
        const Json* names = json.Find(key);
        for (const Json* name : names ? names->OneOrMany() : std::vector<const Json*>()) {
            const AnimationFile::Entry pose = file.Named("poses", *name);
            Apply(*pose.json, *pose.file, depth + 1);
        }
    }
    // Flips what has been gathered so far, so the bones listed beside `mirror` are applied
    // unflipped.
    if (const Json* mirror = json.Find("mirror"); mirror && mirror->Bool()) Mirror();
    for (const Json& member : json.Members()) {
        if (const int bone = _rig->Find(member.Key()); bone >= 0)
            ApplyBone(bone, member);
        else if (std::ranges::count(kOtherKeys, member.Key()) == 0)
            member.Fail("this is neither a bone nor a key of a pose");
    }
}

void KeyPose::ApplyBone(int bone, const Json& json) {
    const Rig::Limb* limb = _rig->LimbOf(bone);
    const bool hasPlace = bone == 0 || (limb && bone == limb->end);
    // Angles for an upper or lower limb bone win over an earlier place for its end, which `Solve`
    // would otherwise reach for.
    if (limb && !hasPlace) _bones[limb->end].at.reset();
    if (!limb && !hasPlace && json.IsObject()) {
        json.AllowOnly({"facing"});
        return ReadJson(json["facing"], _bones[bone].facing);
    }
    // A facing left over would override the new angles in `Solve`.
    _bones[bone].facing.reset();
    if (!hasPlace) return ReadJson(json, _bones[bone].turn);
    if (!json.IsObject()) return ReadJson(json, _bones[bone].at);
    if (!limb || limb->sole) json.AllowOnly({"at", "turn", "bend"});
    ReadJson(json, _bones[bone]);
}

void KeyPose::Mirror() {
    // Pairs swap sides, so the originals are read from a copy. A left hand at (-0.3, 1, 0.2)
    // becomes a right hand at (0.3, 1, 0.2), and a turn of (10, 20, 30) becomes (10, -20, -30).
    const std::vector<BoneKey> before = _bones;
    for (size_t i = 0; i < _bones.size(); ++i) {
        BoneKey& key = _bones[i] = before[_rig->bones[i].opposite];
        key.turn *= Vec3(1, -1, -1);
        for (std::optional<Vec3>* vector : {&key.at, &key.bend, &key.blade, &key.edge, &key.facing})
            if (*vector) (*vector)->x *= -1;
    }
}

void KeyPose::LeaveFeetBehind(Vec3 travel) {
    // When the root travels 1 forward, a standing foot at 0.3 goes to -0.7, the same spot on the
    // ground.
    for (const Rig::Limb& limb : _rig->limbs)
        if (StandsOn(limb)) *_bones[limb.end].at -= travel;
}

Vec3 KeyPose::AnglesOf(int bone, const Pose& solved) const {
    if (!_bones[bone].facing) return _bones[bone].turn;
    // Brings the angles into the range from -180 up to 180: 270 becomes 450, then 90, then -90.
    return glm::mod(ToEuler(solved.rotations[bone]) + 180.0f, 360.0f) - 180.0f;
}

Pose KeyPose::Solve() const {
    Pose pose(*_rig);
    pose.hips = _bones[0].at.value_or(pose.hips);
    for (size_t i = 0; i < _bones.size(); ++i) {
        pose.rotations[i] = FromEuler(_bones[i].turn);
        if (_bones[i].facing) pose.Orient(i, LookRotation(*_bones[i].facing));
    }
    for (const Rig::Limb& limb : _rig->limbs) limb.sole ? SolveLeg(limb, pose) : SolveArm(limb, pose);
    return pose;
}

void KeyPose::SolveLeg(const Rig::Limb& limb, Pose& pose) const {
    const BoneKey& foot = _bones[limb.end];
    if (!foot.at) return;
    // A tilted foot rolls on its toe or its heel, so that neither sinks into the ground.
    const Vec3 pivot = kForward * (foot.turn.x > 0 ? limb.sole->y : limb.sole->x);
    const Quat heading = AngleAxis(foot.turn.y, kUp), tilted = FromEuler(foot.turn);
    // Without tilt the pivots cancel, and the ankle is `at` raised by its rest height. With tilt,
    // the pivot stays where it is and the ankle swings about it.
    const Vec3 ankle = *foot.at + heading * pivot + tilted * (kUp * _rig->bones[limb.end].rest.y - pivot);
    pose.Reach(limb, ankle, foot.bend.value_or(NaturalBend(pose, limb, ankle) + tilted * limb.bend * kKneeFollow));
    pose.Orient(limb.end, tilted);
}

void KeyPose::SolveArm(const Rig::Limb& limb, Pose& pose) const {
    const BoneKey& hand = _bones[limb.end];
    if (hand.at) {
        const Vec3 outward = pose.BaseOf(limb).rotation * kRight * glm::sign(_rig->bones[limb.upper].rest.x);
        pose.Reach(limb, *hand.at, hand.bend.value_or(NaturalBend(pose, limb, *hand.at) + outward * kElbowSplay));
    }
    // A blade direction works with or without a place for the hand. The arm is solved before this,
    // since the default edge is taken from its lower bone.
    if (!hand.blade) return;
    // The edge follows the knuckles; in a thrust, where they point along the blade, it follows the little finger.
    const Vec3 edge = hand.edge.value_or(pose.Locate(limb.lower).rotation * Vec3(0, -1, -0.5f));
    pose.Orient(limb.end, LookRotation(*hand.blade, -edge));
}

}  // namespace Velmora::Engine
