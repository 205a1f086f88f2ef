#pragma once

#include "engine/animation/MotionClip.h"

namespace Velmora::Engine {

class StateBehaviour;

enum class ParameterKind { Bool, Int, Float, Trigger };

struct GraphParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    float initial = 0;
};

struct GraphCondition {
    enum class Test { Equal, Unequal, Less, AtMost, Greater, AtLeast };

    bool Holds(float actual) const;

    int parameter = 0;
    Test test = Test::Unequal;
    float value = 0;
};

struct GraphTransition {
    int state = 0;
    std::vector<GraphCondition> conditions;
    /// The normalised time that the state must have reached.
    float after = 0;
    float fadeSeconds = 0.15f;
    /// The normalised time at which the new state starts.
    float offset = 0;
    /// Whether a transition from any state may start its own state again.
    bool restarts = false;
};

struct GraphState {
    /// A clip, and the value of the blend parameter at which it plays alone.
    struct Motion {
        float threshold = 0;
        const MotionClip* clip = nullptr;
    };

    bool HasTag(std::string_view tag) const;

    std::string name;
    std::vector<std::string> tags;
    /// None for a state that lets the layers below show.
    std::vector<Motion> motions;
    /// Parameters, or -1.
    int blendBy = -1, speedBy = -1;
    float speed = 1;
    bool hasRootMotion = false;
    std::vector<std::string> enterEvents, exitEvents;
    std::vector<TimedEvent> events;
    std::vector<StateBehaviour*> behaviours;
    std::vector<GraphTransition> transitions;
};

struct GraphLayer {
    /// Null if it has none of that name.
    const GraphState* Find(std::string_view state) const;

    std::string name;
    float weight = 1;
    const std::vector<float>* mask = nullptr;
    /// The first is where it starts.
    std::vector<GraphState> states;
    std::vector<GraphTransition> fromAnyState;
};

/// The state machines that drive an `Animator`. Its name is "file/Graph"; a clip's name gives a graph of that one clip.
class AnimationGraph {
public:
    static std::unique_ptr<AnimationGraph> Load(const std::string& name);

    /// -1 if there is none.
    int FindParameter(std::string_view name) const;

    std::string name;
    std::vector<GraphParameter> parameters;
    /// The first is "Base Layer".
    std::vector<GraphLayer> layers;
};

}  // namespace Velmora::Engine
