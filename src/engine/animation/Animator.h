#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

class AnimationGraph;
class Puppet;
class StateMachine;
struct GraphState;

/// Where a layer is in one state. It is empty if there is no such state.
struct StateInfo {
    std::string_view Name() const;
    bool Is(std::string_view name) const { return state && Name() == name; }
    bool HasTag(std::string_view tag) const;

    const GraphState* state = nullptr;
    /// 1 at the end of the clip. It counts on from there.
    float normalizedTime = 0;
    /// Of the clip, in seconds.
    float length = 0;
};

enum class Hand { Left, Right };

/// Plays an animation graph on its object: on its `Bones`, and on whatever the clips' tracks name.
/// Hiding the object takes it back to the graph's first states and values.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    const AnimationGraph* Graph() const { return _graph; }
    /// Starts another graph from its first states and values. Setting the one that is playing does nothing.
    void SetGraph(const AnimationGraph* graph);

    // A parameter that the graph lacks is ignored and reads as zero, since graphs that take turns share their callers.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Moves a float toward a value, most of the way in `dampSeconds`. Call it every frame.
    void DampFloat(std::string_view name, float value, float dampSeconds, float deltaTime);
    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return Truncate(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Starts a state, on the first layer that has it. Throws an `Error` if none has.
    void Play(const std::string& state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds, float normalizedStart = 0);
    bool HasState(std::string_view state) const;

    /// -1 if there is none. The first is "Base Layer".
    int LayerIndex(std::string_view layer) const;
    /// The base layer always plays in full. A layer that the graph lacks is ignored.
    void SetLayerWeight(std::string_view layer, float weight);
    float LayerWeight(std::string_view layer) const;

    /// During a cross-fade the current state is the one being left, and the next the one being entered.
    StateInfo CurrentState(int layer = 0) const;
    StateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return NextState(layer).state != nullptr; }
    /// Whether the current or the next state of any layer has the tag.
    bool IsPlayingTag(std::string_view tag) const;

    /// Carries the object to a place between two normalised times of the base layer's newest state.
    void MatchTarget(Vec3 position, Quat rotation, float startTime, float endTime);
    // Goals are in the world and hold for one frame: set them in `OnUpdate` or from `onReachGoals`.
    void LookAt(Vec3 point, float weight);
    void ReachFor(Hand hand, Vec3 point, float weight, std::optional<Quat> rotation = {});
    /// A bone or a socket of the object's `Bones`. Throws an `Error` if there is none.
    Object& Bone(std::string_view name) const;

    /// One frame's work, done in the animation phase.
    void Animate();

    float _speed = 1;
    /// Keeps playing while the game is paused.
    bool _unscaledTime = false;
    /// Starts at a random moment of the first state, so that a crowd is not in step.
    bool _randomStart = false;

    /// Every named event. An `AnimationEventReceiver` sorts them by name.
    Event<const std::string&> onEvent;
    /// Raised every frame with the root's movement in the world and its turn. Whoever listens moves the object;
    /// without a listener it is moved directly.
    Event<Vec3, Quat> onRootMotion;
    /// Raised when the clips have posed the bones and before the goals bend them.
    Event<> onReachGoals;

    VELMORA_FIELDS(_graph, _speed, _unscaledTime, _randomStart)
    VELMORA_HANDLERS_WITH(Component, Play, SetTrigger, ResetTrigger, SetFlag)
    void OnRead(const Json& json);

private:
    struct Match {
        Vec3 position;
        Quat rotation;
        float startTime, endTime;
        const GraphState* state;
    };

    void OnEnable() override;
    void OnDisable() override;
    void SetFlag(const std::string& name, bool value) { SetBool(name, value); }
    void Restart();
    Puppet& GetPuppet();
    StateInfo InfoOf(int layer, bool isNext) const;
    void SendNotices();
    void MoveRoot();
    void ApplyMatch(Vec3& movement, Quat& turn);

    const AnimationGraph* _graph = nullptr;
    std::unique_ptr<StateMachine> _machine;
    std::unique_ptr<Puppet> _puppet;
    std::optional<Match> _match;
};

}  // namespace Velmora::Engine
