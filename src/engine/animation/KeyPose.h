#pragma once

#include "engine/animation/Pose.h"

namespace Velmora::Engine {

class AnimationFile;

/// A pose as an author gives it: angles for some bones, and places for the hips, the hands and the feet.
class KeyPose {
public:
    explicit KeyPose(const Rig& rig) : _rig(&rig), _bones(rig.bones.size()) {}

    /// Takes on what a key or a named pose says, and keeps the rest.
    void Apply(const Json& json, const AnimationFile& file, int depth = 0);
    void Mirror();
    /// Leaves the feet where they are on the ground while the body travels.
    void LeaveFeetBehind(Vec3 travel);

    /// Angles that were given stay as they are, so that a bone can go right round.
    Vec3 AnglesOf(int bone, const Pose& solved) const;
    /// Whether the limb is a leg whose foot has been given a place.
    bool StandsOn(const Rig::Limb& limb) const { return limb.sole && _bones[limb.end].at; }
    Pose Solve() const;

private:
    struct BoneKey {
        Vec3 turn{0};
        std::optional<Vec3> at, bend, blade, edge, facing;

        VELMORA_FIELDS(turn, at, bend, blade, edge)
    };

    void ApplyBone(int bone, const Json& json);
    void SolveLeg(const Rig::Limb& limb, Pose& pose) const;
    void SolveArm(const Rig::Limb& limb, Pose& pose) const;

    const Rig* _rig;
    std::vector<BoneKey> _bones;
};

}  // namespace Velmora::Engine
