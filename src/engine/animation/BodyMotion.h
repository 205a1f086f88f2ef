#pragma once

#include "engine/animation/KeyPose.h"
#include "engine/animation/Track.h"

namespace Velmora::Engine {

/// A skeleton's movement through key poses. The limbs are solved afresh at every moment: a foot moves over the ground,
/// so that it stays planted between two keys that agree, and a hand swings round its shoulder.
class BodyMotion {
public:
    struct Key {
        float time;
        Ease ease;
        KeyPose pose;
        /// How far the whole figure has moved by then, and in `w` how many degrees it has turned.
        Vec4 root;
    };

    /// `velocity` is a steady movement of the root on top of the keys'.
    BodyMotion(const Rig& rig, const std::vector<Key>& keys, Vec3 velocity, bool loops);

    const Rig& GetRig() const { return *_rig; }
    /// Relative to the root.
    Pose PoseAt(float seconds) const;
    Vec4 RootAt(float seconds) const;

private:
    std::vector<Vec4> ColumnsOf(const Key& key, const std::vector<Vec4>* previous) const;

    const Rig* _rig;
    Vec3 _velocity;
    Track _track;
};

}  // namespace Velmora::Engine
