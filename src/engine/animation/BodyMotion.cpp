/*
 * Turns key poses into rows of numbers that a `Track` can interpolate, and a sampled row back into
 * a pose. The constructor solves each key once through `ColumnsOf`; `PoseAt` reads the columns in
 * the same order and solves the limbs again. A change to the layout must be made in both. `RootAt`
 * samples just the first column.
 */
#include "engine/animation/BodyMotion.h"

namespace Velmora::Engine {
namespace {

// The track's columns: the root, the hips, the angles of each bone, and then those of each limb.
constexpr size_t kRootColumn = 0, kHipsColumn = 1, kFirstBoneColumn = 2;

/// A limb is recorded both as it hangs from the body and as it stands on the ground.
enum LimbColumn {
    kSwing,  ///< From the shoulder or the hip, with its length in `w`.
    kBend,
    kSwingTurn,
    kStand,  ///< From where the clip began, with the share of standing in `w`.
    kStandTurn,
    kColumnsPerLimb
};

Quat AsRotation(Vec4 numbers) {
    // Interpolated components lose their unit length, hence the normalising. `Quat` takes `w`
    // first.
    return glm::normalize(Quat(numbers.w, numbers.x, numbers.y, numbers.z));
}

}  // namespace

BodyMotion::BodyMotion(const Rig& rig, const std::vector<Key>& keys, Vec3 velocity, bool loops)
    : _rig(&rig), _velocity(velocity) {
    std::vector<Track::Key> rows;
    rows.reserve(keys.size());
    for (const Key& key : keys)
        rows.push_back({key.time, key.ease, ColumnsOf(key, rows.empty() ? nullptr : &rows.back().values)});
    _track = Track(std::move(rows), loops);
}

std::vector<Vec4> BodyMotion::ColumnsOf(const Key& key, const std::vector<Vec4>* previous) const {
    const Pose pose = key.pose.Solve();
    std::vector<Vec4> columns{key.root, Vec4(pose.hips, 0)};
    for (size_t bone = 0; bone < _rig->bones.size(); ++bone) columns.emplace_back(key.pose.AnglesOf(bone, pose), 0);
    const auto addTurn = [&](Quat turn) {
        const Vec4 numbers(turn.x, turn.y, turn.z, turn.w);
        // A rotation and its negative are the same turn, but interpolating between opposite signs
        // goes the long way. `columns.size()` is the index about to be filled, so it picks the
        // same column of the previous row.
        const bool isLongWayRound = previous && glm::dot(numbers, (*previous)[columns.size()]) < 0;
        columns.push_back(isLongWayRound ? -numbers : numbers);
    };
    for (const Rig::Limb& limb : _rig->limbs) {
        const Joint base = pose.BaseOf(limb), end = pose.Locate(limb.end);
        const Quat toBase = glm::conjugate(base.rotation);
        const Vec3 swing = toBase * (end.position - base.position);
        // Direction and length are kept apart: halfway between (1, 0, 0) and (0, 1, 0) the vector
        // shrinks to 0.71, but `w` stays 1 and the hand keeps its distance.
        columns.emplace_back(swing, glm::length(swing));
        columns.emplace_back(toBase * pose.BendOf(limb), 0);
        addTurn(toBase * end.rotation);
        // The root's travel is added here and taken off in `PoseAt`. A foot at 0.5 that is at -0.5
        // after the root has moved by 1 gives 0.5 both times, so it stays put.
        columns.emplace_back(end.position + Vec3(key.root) + _velocity * key.time, key.pose.StandsOn(limb));
        addTurn(end.rotation);
    }
    return columns;
}

Pose BodyMotion::PoseAt(float seconds) const {
    std::array<Vec4, kFirstBoneColumn + kMaxBones + kColumnsPerLimb * kMaxLimbs> columns;
    const size_t boneCount = _rig->bones.size();
    _track.Sample(seconds, columns.data(), kFirstBoneColumn + boneCount + kColumnsPerLimb * _rig->limbs.size());

    Pose pose(*_rig);
    pose.hips = columns[kHipsColumn];
    // The body's bones are turned first because `BaseOf` places each limb by them.
    for (size_t bone = 0; bone < boneCount; ++bone) pose.rotations[bone] = FromEuler(columns[kFirstBoneColumn + bone]);
    const Vec3 root = Vec3(columns[kRootColumn]) + _velocity * seconds;
    const Vec4* column = &columns[kFirstBoneColumn + boneCount];
    for (const Rig::Limb& limb : _rig->limbs) {
        const Joint base = pose.BaseOf(limb);
        const Vec3 swung = base.position + base.rotation * Normalized(column[kSwing]) * column[kSwing].w;
        const float standing = column[kStand].w;
        pose.Reach(limb, Lerp(swung, Vec3(column[kStand]) - root, standing), base.rotation * Vec3(column[kBend]));
        pose.Orient(limb.end,
                    Slerp(base.rotation * AsRotation(column[kSwingTurn]), AsRotation(column[kStandTurn]), standing));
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
