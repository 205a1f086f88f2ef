/*
 * Turns the state of an animation's layers into a shown skeleton and written properties. Show
 * stacks the layers on a rest pose, fades out any pose left over from before, keeps the result and
 * then mixes the properties. ReachGoals bends that kept pose and shows it again, so it has to
 * follow Show. Bind checks a graph's clips against the object beforehand.
 */
#include "engine/animation/Puppet.h"

#include "engine/animation/Bones.h"
#include "engine/core/Error.h"

namespace Velmora::Engine {
namespace {

constexpr float kEaseOutSeconds = 0.2f;
/// How far a head turns from the chest, in degrees up or down and to either side.
constexpr Vec2 kLookLimits{45, 75};

// A missing clip, or one without a body, shows what lies below, so an empty state lets the lower
// layers through.
Pose PoseOf(const MotionClip* clip, float time, const Pose& below) {
    return clip && clip->body ? clip->body->PoseAt(clip->SecondsAt(time)) : below;
}

// Playbacks are laid over each other in order, each covering the earlier ones by its share.
Pose PoseOf(const StateMachine& machine, const StateMachine::Layer& layer, const Pose& below) {
    Pose result = below;
    for (const StateMachine::Playback& playback : layer.playing) {
        const StateMachine::Mix mix = machine.MixOf(*playback.state);
        Pose pose = PoseOf(mix.first, playback.time, below);
        if (mix.share > 0) pose.BlendToward(PoseOf(mix.second, playback.time, below), mix.share);
        result.BlendToward(pose, playback.Share());
    }
    return result;
}

}  // namespace

Puppet::Puppet(Object& object) : _object(object), _bones(object.Get<Bones>()) {}

void Puppet::Bind(const AnimationGraph& graph) {
    for (const GraphLayer& layer : graph.layers) {
        for (const GraphState& state : layer.states) {
            for (const auto& [threshold, clip] : state.motions) {
                // Rigs are compared by address: the clip must use the very Rig object that the
                // bones use.
                if (clip->body && (!_bones || &_bones->GetRig() != &clip->body->GetRig()))
                    throw Error("{} lacks the bones that the clip {} moves", _object.FullName(), clip->name);
                _properties.Bind(_object, *clip);
            }
        }
    }
}

void Puppet::EaseOutOfPose() {
    _leftPose = _pose;
    // With no pose shown yet the share stays 0, which keeps Show from reading an empty
    // `_leftPose`.
    _leftShare = _pose ? 1 : 0;
}

void Puppet::Show(const StateMachine& machine, float seconds) {
    if (_bones) {
        // Each layer receives the pose built so far as the one below it, so the order of layers
        // matters.
        Pose pose(_bones->GetRig());
        for (const StateMachine::Layer& layer : machine.layers)
            if (layer.shownWeight > 0)
                pose.BlendToward(PoseOf(machine, layer, pose), layer.shownWeight, layer.source->mask);
        // The old pose fades evenly: at 0.05 s a frame its share goes 0.75, 0.5, 0.25, 0.
        _leftShare = MoveTowards(_leftShare, 0, seconds / kEaseOutSeconds);
        if (_leftShare > 0) pose.BlendToward(*_leftPose, _leftShare);
        _bones->Show(_pose.emplace(pose));
    }
    MixProperties(machine);
    _properties.Write();
}

// Follows the same order as the poses, but a layer's mask plays no part here, as it speaks of
// bones only.
void Puppet::MixProperties(const StateMachine& machine) {
    for (const StateMachine::Layer& layer : machine.layers) {
        for (const StateMachine::Playback& playback : layer.playing) {
            const StateMachine::Mix mix = machine.MixOf(*playback.state);
            const float share = playback.Share() * layer.shownWeight;
            if (!mix.first || layer.shownWeight <= 0) continue;
            _properties.Mix(_object, *mix.first, playback.time, share);
            if (mix.share > 0) _properties.Mix(_object, *mix.second, playback.time, share * mix.share);
        }
    }
}

void Puppet::ReachGoals() {
    if (goals.empty()) return;
    // Taking the goals out first clears them even if one throws.
    for (const Goal& goal : std::exchange(goals, {})) {
        // Without a pose every goal fails, so goals need bones and an earlier Show.
        const int bone = _pose ? _pose->rig->Find(goal.bone) : -1;
        if (bone < 0) throw Error("{} has no bone \"{}\"", _object.FullName(), goal.bone);
        // A bone of a limb makes the whole limb reach; any other is turned like a head.
        const Rig::Limb* limb = _pose->rig->LimbOf(bone);
        limb ? Reach(*limb, goal) : LookAt(bone, goal);
    }
    _bones->Show(*_pose);
}

void Puppet::LookAt(int head, const Goal& goal) {
    const Quat neck = _pose->Locate(_pose->rig->bones[head].parent).rotation;
    // The line of sight as the parent bone sees it, so the limits are measured from the chest and
    // not from the world.
    const Vec3 sight = glm::conjugate(neck) * (_object.ToLocal(goal.position) - _pose->Locate(head).position);
    const Vec2 angles =
        glm::degrees(Vec2(std::atan2(-sight.y, std::hypot(sight.x, sight.z)), std::atan2(sight.x, sight.z)));
    // Forward is +z. A point at (1, 0, 1) asks for 45 degrees sideways; one straight behind asks
    // for 180 and is held at 75.
    const Quat turned = FromEuler({glm::clamp(angles, -kLookLimits, kLookLimits), 0});
    _pose->rotations[head] = Slerp(_pose->rotations[head], turned, goal.weight);
}

void Puppet::Reach(const Rig::Limb& arm, const Goal& goal) {
    // Read before the arm moves, since reaching turns the hand along with it. Both blends start
    // from this, so a weight of 0 aims at where the hand already is.
    const Joint hand = _pose->Locate(arm.end);
    _pose->Reach(arm, Lerp(hand.position, _object.ToLocal(goal.position), goal.weight), _pose->BendOf(arm));
    if (goal.rotation)
        _pose->Orient(arm.end, Slerp(hand.rotation, glm::conjugate(_object.Rotation()) * *goal.rotation, goal.weight));
}

}  // namespace Velmora::Engine
