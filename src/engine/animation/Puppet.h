#pragma once

#include "engine/animation/PropertyMixer.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Ref.h"

namespace Velmora::Engine {

class Bones;

/// What an animator moves: the skeleton of its object, if it has one, and the properties that its clips name.
class Puppet {
public:
    /// A point in the world that the head or a hand is drawn to for one frame.
    struct Goal {
        std::string_view bone;
        Vec3 position{0};
        float weight = 0;
        std::optional<Quat> rotation;
    };

    explicit Puppet(Object& object);

    /// Throws an `Error` if a clip of the graph moves something that the object lacks.
    void Bind(const AnimationGraph& graph);
    /// Eases out of the pose last shown, which hides a change of graph.
    void EaseOutOfPose();
    void Show(const StateMachine& machine, float seconds);
    /// Bends the pose last shown toward the goals, and forgets them.
    void ReachGoals();

    std::vector<Goal> goals;

private:
    void MixProperties(const StateMachine& machine);
    void LookAt(int head, const Goal& goal);
    void Reach(const Rig::Limb& arm, const Goal& goal);

    Object& _object;
    Ref<Bones> _bones;
    PropertyMixer _properties;
    std::optional<Pose> _pose, _leftPose;
    float _leftShare = 0;
};

}  // namespace Velmora::Engine
