/*
 * Turns the JSON of an animation graph into parameters, layers, states and transitions, and
 * refuses mistakes while loading. AnimationGraph::Load reads the parameters first and then gives
 * each layer to a LayerReader, which replaces the names of states and parameters with indexes.
 * Those indexes are positions in the finished vectors, so reordering states or parameters after
 * loading would make transitions and conditions point at the wrong ones.
 */
#include "engine/animation/AnimationGraph.h"

#include <charconv>

#include "engine/animation/AnimationFile.h"
#include "engine/animation/GraphSource.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Text.h"
#include "engine/data/Types.h"

namespace Velmora::Engine {
namespace {

using Test = GraphCondition::Test;
// The signs of two characters must come first. If "<" were tried before "<=", "speed<=2" would be
// cut at "<" and leave "=2", which is not a number.
constexpr std::pair<std::string_view, Test> kOperators[] = {{"==", Test::Equal},  {"!=", Test::Unequal},
                                                            {"<=", Test::AtMost}, {">=", Test::AtLeast},
                                                            {"<", Test::Less},    {">", Test::Greater}};

// A missing key leaves the value as it was, which is how the defaults of the structs survive.
template <class T>
void ReadIfGiven(const Json& object, std::string_view key, T& value) {
    if (const Json* member = object.Find(key)) ReadJson(*member, value);
}

GraphParameter ReadParameter(const Json& json) {
    const std::vector<const Json*> parts = json.OneOrMany();
    if (parts.empty() || parts.size() > 2) json.Fail("expected a kind, or [kind, first value]");
    GraphParameter parameter{json.Key(), FromJson<ParameterKind>(*parts[0])};
    // Values are kept as floats whatever their kind, so true becomes 1 and false 0.
    if (parts.size() == 2) parameter.initial = parts[1]->IsBool() ? parts[1]->Bool() : parts[1]->Float();
    return parameter;
}

void ReadEvents(const Json& json, GraphState& state) {
    for (const Json& event : json.Members()) {
        // One event may have several moments: [0.2, 0.7, "exit"] adds two timed events and one
        // exit event.
        for (const Json* moment : event.OneOrMany()) {
            if (moment->IsNumber() && moment->Float() >= 0 && moment->Float() <= 1)
                state.events.push_back({event.Key(), moment->Float()});
            else if (moment->IsText() && (moment->Text() == "enter" || moment->Text() == "exit"))
                (moment->Text() == "enter" ? state.enterEvents : state.exitEvents).push_back(event.Key());
            else
                moment->Fail("expected a time from 0 to 1, \"enter\" or \"exit\"");
        }
    }
}

// A transition without conditions is taken as soon as its time comes, so a later event would never
// be raised. With "after" at 0.8, an event at 0.9 fails and one at 0.8 passes. Events of the clips
// count as well as those of the state.
void RefuseUnreachableEvents(const Json& json, const GraphState& state) {
    std::vector<TimedEvent> events = state.events;
    for (const GraphState::Motion& motion : state.motions)
        events.insert(events.end(), motion.clip->events.begin(), motion.clip->events.end());
    for (const GraphTransition& transition : state.transitions)
        for (const TimedEvent& event : events)
            if (transition.conditions.empty() && event.time > transition.after)
                json.Fail("the state is left at {}, before its event \"{}\" at {}", transition.after, event.name,
                          event.time);
}

// Reads one layer. The constructor fixes the order of the states before any is read, so a
// transition can name a state that is written further down. It holds references and pointers into
// the graph and the JSON, and must not outlive either.
class LayerReader {
public:
    LayerReader(const AnimationGraph& graph, const Json& json) : _graph(graph), _json(json) {
        const Json* start = json.Find("start");
        // The start state goes to the front and so gets index 0; the others keep their order.
        // States A, B, C with start C become C, A, B.
        for (const Json& state : json["states"].Members())
            _states.insert(start && start->Text() == state.Key() ? _states.begin() : _states.end(), &state);
        if (_states.empty()) json.Fail("a layer needs a state");
        // Called only for its failure, when "start" names no state of the layer.
        if (start) StateNamed(*start);
    }

    GraphLayer Read(std::string name) const {
        GraphLayer layer{.name = std::move(name), .fromAnyState = ReadTransitions(_json.Find("any"))};
        for (const Json* state : _states) layer.states.push_back(ReadState(*state));
        ReadIfGiven(_json, "weight", layer.weight);
        // Comes after the states, because the mask is looked up through the rigs of their clips.
        if (const Json* mask = _json.Find("mask")) layer.mask = &ReadMask(*mask, layer);
        return layer;
    }

private:
    // Returns the mask of the first rig that has one by this name. The layer keeps a pointer to it
    // and no copy, so the rig must outlive the graph.
    static const std::vector<float>& ReadMask(const Json& name, const GraphLayer& layer) {
        for (const GraphState& state : layer.states)
            for (const GraphState::Motion& motion : state.motions)
                if (const auto& body = motion.clip->body; body && body->GetRig().masks.contains(name.Text()))
                    return body->GetRig().masks.at(name.Text());
        name.Fail("the rig of this layer's clips has no mask \"{}\"", name.Text());
    }

    GraphState ReadState(const Json& json) const {
        json.AllowOnly({"clip", "blend", "by", "speed", "speedBy", "rootMotion", "tags", "events", "behaviours", "to"});
        GraphState state{.name = json.Key(), .motions = ReadMotions(json)};
        if (json.Find("blend")) state.blendBy = ParameterNamed(json["by"], json["by"].Text());
        if (const Json* speedBy = json.Find("speedBy")) state.speedBy = ParameterNamed(*speedBy, speedBy->Text());
        ReadIfGiven(json, "speed", state.speed);
        ReadIfGiven(json, "rootMotion", state.hasRootMotion);
        ReadIfGiven(json, "tags", state.tags);
        ReadIfGiven(json, "behaviours", state.behaviours);
        if (const Json* events = json.Find("events")) ReadEvents(*events, state);
        state.transitions = ReadTransitions(json.Find("to"));
        // Needs the motions, events and transitions, so it runs last.
        RefuseUnreachableEvents(json, state);
        return state;
    }

    static std::vector<GraphState::Motion> ReadMotions(const Json& state) {
        // A single clip is a blend of one, at threshold 0. It takes precedence over "blend", and a
        // state with neither has no motions.
        if (const Json* clip = state.Find("clip")) return {{0, FromJson<const MotionClip*>(*clip)}};
        std::vector<GraphState::Motion> motions;
        if (const Json* blend = state.Find("blend")) {
            for (const auto& [threshold, clip] : FromJson<std::vector<std::array<Json, 2>>>(*blend)) {
                // Equal values fail too, so two neighbours always have a gap between them to blend
                // over.
                if (!motions.empty() && threshold.Float() <= motions.back().threshold)
                    threshold.Fail("the values of a blend must rise");
                motions.push_back({threshold.Float(), FromJson<const MotionClip*>(clip)});
            }
        }
        return motions;
    }

    std::vector<GraphTransition> ReadTransitions(const Json* list) const {
        std::vector<GraphTransition> transitions;
        if (!list) return transitions;
        // Copies made by "each" take the place of the written transition, so the order of the list
        // is kept.
        for (const Json& written : list->Elements())
            for (const Json& json : ExpandEach(written)) transitions.push_back(ReadTransition(json));
        return transitions;
    }

    GraphTransition ReadTransition(const Json& json) const {
        json.AllowOnly({"state", "if", "after", "fade", "offset", "restart"});
        const Json* conditions = json.Find("if");
        // With conditions a transition may be taken from time 0, without them only at time 1,
        // unless "after" says otherwise.
        GraphTransition transition{.state = StateNamed(json["state"]), .after = conditions ? 0.0f : 1.0f};
        if (conditions)
            for (const std::string_view text : Split(conditions->Text(), '&'))
                transition.conditions.push_back(ReadCondition(*conditions, text));
        ReadIfGiven(json, "after", transition.after);
        ReadIfGiven(json, "fade", transition.fadeSeconds);
        ReadIfGiven(json, "offset", transition.offset);
        ReadIfGiven(json, "restart", transition.restarts);
        return transition;
    }

    // Takes three forms: a comparison such as "speed>=2", a bare name, or a name after "!". The
    // last two compare with the condition's default value: "!name" asks for equal, "name" for
    // unequal.
    GraphCondition ReadCondition(const Json& where, std::string_view text) const {
        for (const auto& [sign, test] : kOperators) {
            const size_t place = text.find(sign);
            if (place == std::string_view::npos) continue;
            GraphCondition condition{ParameterNamed(where, text.substr(0, place)), test};
            // Trimmed because from_chars does not skip spaces. It also stops quietly at the first
            // character that does not fit, so the check of its end is what refuses "2x".
            const std::string_view number = Trim(text.substr(place + sign.size()));
            const auto [end, error] = std::from_chars(number.begin(), number.end(), condition.value);
            if (error != std::errc() || end != number.end()) where.Fail("\"{}\" is not a number", number);
            return condition;
        }
        if (text.starts_with('!')) return {ParameterNamed(where, text.substr(1)), Test::Equal};
        return {ParameterNamed(where, text), Test::Unequal};
    }

    // Looks in the graph that is still being loaded, so its parameters must already be there.
    int ParameterNamed(const Json& where, std::string_view name) const {
        const int index = _graph.FindParameter(Trim(name));
        if (index < 0) where.Fail("the graph has no parameter \"{}\"", Trim(name));
        return index;
    }

    int StateNamed(const Json& name) const {
        const auto found = std::ranges::find(_states, name.Text(), &Json::Key);
        if (found == _states.end()) name.Fail("the layer has no state \"{}\"", name.Text());
        // The place in _states equals the place in the layer's states, because Read adds them in
        // this same order.
        return static_cast<int>(found - _states.begin());
    }

    const AnimationGraph& _graph;
    const Json& _json;
    std::vector<const Json*> _states;
};

}  // namespace

bool GraphCondition::Holds(float actual) const {
    switch (test) {
        // Compares floats exactly, which suits flags and whole numbers better than values that
        // change smoothly.
        case Test::Equal: return actual == value;
        case Test::Unequal: return actual != value;
        case Test::Less: return actual < value;
        case Test::AtMost: return actual <= value;
        case Test::Greater: return actual > value;
        case Test::AtLeast: return actual >= value;
    }
    return false;
}

bool GraphState::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

// The pointer goes into the states vector, so it is valid only until that changes. Null if there
// is no such state.
const GraphState* GraphLayer::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &GraphState::name);
    return found == states.end() ? nullptr : &*found;
}

std::unique_ptr<AnimationGraph> AnimationGraph::Load(const std::string& name) {
    const Json json = LoadGraphSource(name);
    json.AllowOnly({"parameters", "start", "states", "any", "layers"});
    auto graph = std::make_unique<AnimationGraph>(name);
    if (const Json* parameters = json.Find("parameters"))
        for (const Json& parameter : parameters->Members()) graph->parameters.push_back(ReadParameter(parameter));
    // The top level of the file is itself the first layer, so the base layer has index 0 and those
    // under "layers" follow in their written order.
    graph->layers.push_back(LayerReader(*graph, json).Read("Base Layer"));
    if (const Json* layers = json.Find("layers")) {
        for (const Json& layer : layers->Members()) {
            layer.AllowOnly({"mask", "weight", "start", "states", "any"});
            graph->layers.push_back(LayerReader(*graph, layer).Read(layer.Key()));
        }
    }
    return graph;
}

// Gives -1 for an unknown name, so check it before using it as an index.
int AnimationGraph::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &GraphParameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

}  // namespace Velmora::Engine
