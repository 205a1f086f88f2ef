#include "engine/animation/BodyMotion.h"

namespace Velmora::Engine {
namespace {

// The track's columns: the root, the hips, the angles of each bone, and for each limb its target, bend and end.
constexpr size_t kRootColumn = 0, kHipsColumn = 1, kFirstBoneColumn = 2, kColumnsPerLimb = 3;

}  // namespace

BodyMotion::BodyMotion(const Rig& rig, const std::vector<Key>& keys, Vec3 velocity, bool loops)
    : _rig(&rig), _velocity(velocity) {
    std::vector<Track::Key> rows;
    for (const Key& key : keys)
        rows.push_back({key.time, key.ease, ColumnsOf(key, rows.empty() ? nullptr : &rows.back().values)});
    _track = Track(std::move(rows), loops);
}

std::vector<Vec4> BodyMotion::ColumnsOf(const Key& key, const std::vector<Vec4>* previous) const {
    const Pose pose = key.pose.Solve();
    std::vector<Vec4> columns{key.root, Vec4(pose.hips, 0)};
    for (size_t bone = 0; bone < _rig->bones.size(); ++bone) columns.emplace_back(key.pose.AnglesOf(bone), 0);
    for (const Rig::Limb& limb : _rig->limbs) {
        const Joint base = pose.BaseOf(limb), end = pose.Locate(limb.end);
        const Quat toBase = glm::conjugate(base.rotation), turn = limb.sole ? end.rotation : toBase * end.rotation;
        const Vec3 reach = toBase * (end.position - base.position);
        columns.push_back(limb.sole ? Vec4(end.position + _velocity * key.time, 0) + key.root
                                    : Vec4(reach, glm::length(reach)));
        columns.emplace_back(toBase * pose.BendOf(limb), 0);
        const Vec4 numbers(turn.x, turn.y, turn.z, turn.w);
        const bool isLongWayRound = previous && glm::dot(numbers, (*previous)[columns.size()]) < 0;
        columns.push_back(isLongWayRound ? -numbers : numbers);
    }
    return columns;
}

Pose BodyMotion::PoseAt(float seconds) const {
    std::array<Vec4, kFirstBoneColumn + 2 * kMaxBones> columns;
    const size_t boneCount = _rig->bones.size();
    _track.Sample(seconds, columns.data(), kFirstBoneColumn + boneCount + kColumnsPerLimb * _rig->limbs.size());

    Pose pose(*_rig);
    pose.hips = columns[kHipsColumn];
    for (size_t bone = 0; bone < boneCount; ++bone) pose.rotations[bone] = FromEuler(columns[kFirstBoneColumn + bone]);
    const Vec3 root = Vec3(columns[kRootColumn]) + _velocity * seconds;
    const Vec4* column = &columns[kFirstBoneColumn + boneCount];
    for (const Rig::Limb& limb : _rig->limbs) {
        const Vec4 target = column[0], bend = column[1], end = column[2];
        const Joint base = pose.BaseOf(limb);
        const Quat turn = glm::normalize(Quat(end.w, end.x, end.y, end.z));
        pose.Reach(limb,
                   limb.sole ? Vec3(target) - root : base.position + base.rotation * Normalized(target) * target.w,
                   base.rotation * Vec3(bend));
        pose.Orient(limb.end, limb.sole ? turn : base.rotation * turn);
        column += kColumnsPerLimb;
    }
    return pose;
}

Vec4 BodyMotion::RootAt(float seconds) const {
    Vec4 root;
    _track.Sample(seconds, &root, 1);
    return root + Vec4(_velocity * seconds, 0);
}

}  // namespace Velmora::Engine
