#pragma once

#include "engine/animation/AnimationGraph.h"

namespace Velmora::Engine {

/// One animator's way through a graph. It moves nothing and calls nobody: it leaves notices of what happened.
class StateMachine {
public:
    /// A state that is playing. Each fades in over the ones before it.
    struct Playback {
        float Share() const { return glm::smoothstep(0.0f, 1.0f, fade); }

        const GraphState* state = nullptr;
        float time = 0, lastTime = 0;
        float fade = 1, fadeSeconds = 0;
        bool hasAdvanced = false;
    };

    struct Layer {
        const GraphLayer* source = nullptr;
        /// The shown weight follows the one that was set, so that a guard is raised rather than snapped to.
        float weight = 1, shownWeight = 1;
        /// The last is the state that the layer is in. Only it sends events and takes transitions.
        std::vector<Playback> playing;
    };

    /// The two clips of a state that play now, and the second's share.
    struct Mix {
        const MotionClip* first = nullptr;
        const MotionClip* second = nullptr;
        float share = 0;
    };

    /// Either a named event, or a behaviour to tell that its state has begun or ended.
    struct Notice {
        const std::string* event = nullptr;
        StateBehaviour* behaviour = nullptr;
        bool isEntry = false;
    };

    explicit StateMachine(const AnimationGraph& graph);

    void Enter(Layer& layer, const GraphState& state, float fadeSeconds, float time);
    void Advance(float seconds);
    Mix MixOf(const GraphState& state) const;
    /// What the base layer's states moved the root by in the last advance.
    Vec4 RootMotion() const;

    const AnimationGraph& graph;
    std::vector<float> values;
    std::vector<Layer> layers;
    std::vector<Notice> notices;

private:
    void TakeTransition(Layer& layer);
    bool TryTransition(Layer& layer, const GraphTransition& transition);
    void AdvancePlayback(Playback& playback, float seconds) const;
    void NoteTimedEvents(Playback& playback);
    void NoteBoundary(const GraphState& state, bool isEntry);
};

}  // namespace Velmora::Engine
