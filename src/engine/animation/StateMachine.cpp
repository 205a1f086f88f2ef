/*
 * Takes each layer of a graph from state to state and queues what happened as notices. An advance
 * takes at most one transition per layer, moves the playing states on, collects the timed events
 * of the newest, and drops the states that a fully faded-in one covers. Time in a state counts
 * rounds of its motion, not seconds, and does not wrap. The layers share one set of parameter
 * values. Notices and playbacks point into the graph, so it must outlive them, and nothing here
 * empties the queue.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <utility>

namespace Velmora::Engine {
namespace {

constexpr float kLayerFadeSeconds = 0.06f;

}  // namespace

StateMachine::StateMachine(const AnimationGraph& graph) : graph(graph) {
    for (const GraphParameter& parameter : graph.parameters) values.push_back(parameter.initial);
    // A start without a fade gives every layer a first playback at full fade, which Advance relies
    // on. The entry notices of the first states are queued before any advance.
    for (const GraphLayer& layer : graph.layers)
        Enter(layers.emplace_back(&layer, layer.weight, layer.weight), layer.states[0], 0, 0);
}

void StateMachine::Enter(Layer& layer, const GraphState& state, float fadeSeconds, float time) {
    // The old state's exit is queued before the new one's entry, and must be noted before the list
    // can be cleared.
    if (!layer.playing.empty()) NoteBoundary(*layer.playing.back().state, false);
    if (fadeSeconds <= 0) layer.playing.clear();
    layer.playing.push_back({&state, time, time, fadeSeconds > 0 ? 0.0f : 1.0f, fadeSeconds});
    NoteBoundary(state, true);
}

void StateMachine::NoteBoundary(const GraphState& state, bool isEntry) {
    for (StateBehaviour* behaviour : state.behaviours) notices.push_back({nullptr, behaviour, isEntry});
    for (const std::string& event : isEntry ? state.enterEvents : state.exitEvents) notices.push_back({&event});
}

void StateMachine::Advance(float seconds) {
    for (Layer& layer : layers) {
        // Comes first, so that a state entered now already moves on in this advance.
        TakeTransition(layer);
        layer.shownWeight = MoveTowards(layer.shownWeight, layer.weight, seconds / kLayerFadeSeconds);
        for (Playback& playback : layer.playing) AdvancePlayback(playback, seconds);
        NoteTimedEvents(layer.playing.back());
        // Finds the newest playback that is fully faded in, as it hides those below it. The search
        // ends because the front one is kept at a fade of 1.
        size_t whole = layer.playing.size() - 1;
        while (layer.playing[whole].fade < 1) --whole;
        layer.playing.erase(layer.playing.begin(), layer.playing.begin() + whole);
    }
}

void StateMachine::TakeTransition(Layer& layer) {
    // Points into the graph, not into the playing list, which a transition changes.
    const GraphState* state = layer.playing.back().state;
    for (const GraphTransition& transition : layer.source->fromAnyState) {
        // Without this check, a condition that stays true would restart the current state in each
        // advance.
        const bool isThere = &layer.source->states[transition.state] == state;
        if ((!isThere || transition.restarts) && TryTransition(layer, transition)) return;
    }
    for (const GraphTransition& transition : state->transitions)
        if (TryTransition(layer, transition)) return;
}

bool StateMachine::TryTransition(Layer& layer, const GraphTransition& transition) {
    const auto holds = [&](const GraphCondition& condition) { return condition.Holds(values[condition.parameter]); };
    // The wait is in rounds: 0.9 is nine tenths through the first round, and 2 is the end of the
    // second.
    if (layer.playing.back().time < transition.after || !std::ranges::all_of(transition.conditions, holds))
        return false;
    // Triggers are used up only once all conditions hold, so one that came too early stays set. A
    // later layer no longer sees a trigger that an earlier one used.
    for (const GraphCondition& condition : transition.conditions)
        if (graph.parameters[condition.parameter].kind == ParameterKind::Trigger) values[condition.parameter] = 0;
    Enter(layer, layer.source->states[transition.state], transition.fadeSeconds, transition.offset);
    return true;
}

void StateMachine::AdvancePlayback(Playback& playback, float seconds) const {
    const GraphState& state = *playback.state;
    const Mix mix = MixOf(state);
    // Rounds per second, blended like the clips to keep them in step: clips of 1 s and 0.5 s at an
    // even share give 1.5. A state without a clip counts plain seconds.
    const float rounds = mix.first ? Lerp(1 / mix.first->length, 1 / mix.second->length, mix.share) : 1;
    const float speed = state.speed * (state.speedBy < 0 ? 1 : values[state.speedBy]);
    playback.lastTime = playback.time;
    // A negative speed holds the state still instead of playing it backwards.
    playback.time += seconds * rounds * std::max(speed, 0.0f);
    // The fade runs in seconds whatever the state's speed. It starts below 1 only if fadeSeconds
    // is above 0, so the division holds.
    if (playback.fade < 1) playback.fade = Clamp01(playback.fade + seconds / playback.fadeSeconds);
}

void StateMachine::NoteTimedEvents(Playback& playback) {
    // An event exactly at the starting time is due only in the first advance. Later advances leave
    // out their start, which the one before has already covered.
    const bool isFirstAdvance = !std::exchange(playback.hasAdvanced, true);
    const Mix mix = MixOf(*playback.state);
    const MotionClip* clip = mix.share < 0.5f ? mix.first : mix.second;
    const bool loops = clip && clip->loops;
    // A long step can cross several rounds. From 1.9 to 2.1 in a loop, rounds 1 and 2 are
    // searched, so an event at 0.95 is sent first, then one at 0.
    const int firstRound = loops ? Truncate(playback.lastTime) : 0, lastRound = loops ? Truncate(playback.time) : 0;

    // Sorted by time across clip and state. At equal times the clip's events stay ahead, as they
    // are put in first.
    std::multimap<float, const std::string*> due;
    const auto collect = [&](const std::vector<TimedEvent>& events) {
        for (int round = firstRound; round <= lastRound; ++round) {
            for (const TimedEvent& event : events) {
                const float time = round + event.time;
                const bool isNew = time > playback.lastTime || (isFirstAdvance && time == playback.lastTime);
                if (isNew && time <= playback.time) due.emplace(time, &event.name);
            }
        }
    };
    if (clip) collect(clip->events);
    collect(playback.state->events);
    for (const auto& [time, event] : due) notices.push_back({event});
}

StateMachine::Mix StateMachine::MixOf(const GraphState& state) const {
    const std::vector<GraphState::Motion>& motions = state.motions;
    if (motions.empty()) return {};
    const float value = state.blendBy < 0 ? 0 : values[state.blendBy];
    // Thresholds must be in rising order. With 0, 2 and 6, a value of 3 mixes the second and third
    // clips at a share of 0.25. Values outside the range use the end clip alone.
    const auto above = std::ranges::upper_bound(motions, value, {}, &GraphState::Motion::threshold);
    if (above == motions.begin()) return {above->clip, above->clip};
    const auto below = above - 1;
    if (above == motions.end()) return {below->clip, below->clip};
    return {below->clip, above->clip, InverseLerp(below->threshold, above->threshold, value)};
}

Vec4 StateMachine::RootMotion() const {
    // A state's own movement is not faded in, so that a step covers the ground it was drawn to cover.
    Vec4 motion{0};
    for (const Playback& playback : layers[0].playing) {
        const Mix mix = MixOf(*playback.state);
        // A state with root motion replaces what the states below gave. One without it lets that
        // movement die away as it fades in: at a fade of 0.5, half is left.
        if (playback.state->hasRootMotion && mix.first)
            motion = Lerp(mix.first->RootMotion(playback.lastTime, playback.time),
                          mix.second->RootMotion(playback.lastTime, playback.time), mix.share);
        else
            motion *= 1 - playback.Share();
    }
    return motion;
}

}  // namespace Velmora::Engine
