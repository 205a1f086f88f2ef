#pragma once

#include <array>

#include "engine/animation/Rig.h"

namespace Velmora::Engine {

/// Where a bone is and how it is turned, in the model's space.
struct Joint {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

/// How a skeleton stands at one moment.
class Pose {
public:
    /// At rest.
    explicit Pose(const Rig& rig);

    Joint Locate(int bone) const;
    /// The joint that a limb hangs from, moved to the shoulder or the hip.
    Joint BaseOf(const Rig::Limb& limb) const;
    /// Turns a bone to a rotation in the model's space.
    void Orient(int bone, Quat rotation);
    /// Brings the end of a limb as near to a point as it gets, with the elbow or the knee toward `bend`.
    void Reach(const Rig::Limb& limb, Vec3 target, Vec3 bend);
    /// The way the elbow or the knee points now.
    Vec3 BendOf(const Rig::Limb& limb) const;
    /// A `mask` scales the share bone by bone.
    void BlendToward(const Pose& other, float share, const std::vector<float>* mask = nullptr);

    const Rig* rig;
    Vec3 hips;
    /// Each relative to the bone's parent.
    std::array<Quat, kMaxBones> rotations;
};

}  // namespace Velmora::Engine
