/*
 * Runs a graph's state machine on an object and applies the result frame by frame. `Animate`
 * advances the machine, moves the root, delivers notices, poses the puppet and then bends it
 * toward its goals. `Restart` keeps graph and machine in step: one is null exactly when the other
 * is, so a lookup that finds something in the graph may go on to use the machine.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Bones.h"
#include "engine/animation/Puppet.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Text.h"
#include "engine/platform/Time.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

/// From 0 to 1, by place rather than by chance: how a scene is dressed must not change the game's random numbers.
float PhaseAt(Vec3 place) {
    // The remainder is at most 996, so the phase stays below 1; a remainder of 249 gives about
    // 0.25. Places that agree to two decimals share a phase.
    return StableHash(fmt::format("{:.2f} {:.2f} {:.2f}", place.x, place.y, place.z)) % 997 / 997.0f;
}

}  // namespace

std::string_view StateInfo::Name() const {
    return state ? state->name : std::string_view();
}

bool StateInfo::HasTag(std::string_view tag) const {
    return state && state->HasTag(tag);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnRead(const Json&) {
    Restart();
    if (_graph) GetPuppet().Bind(*_graph);
}

void Animator::OnEnable() {
    LiveSet<Animator>::Join(this);
    if (!_machine) return;
    StateMachine::Playback& first = _machine->layers[0].playing[0];
    // A machine that has already advanced keeps its time; a fresh one gets a phase.
    if (_randomStart && !first.hasAdvanced) first.time = PhaseAt(Owner().Position());
}

void Animator::OnDisable() {
    LiveSet<Animator>::Leave(this);
    // Disabling the component alone keeps the machine, which then resumes where it was.
    if (!Owner().IsActiveInScene()) Restart();
}

void Animator::Restart() {
    _machine = _graph ? std::make_unique<StateMachine>(*_graph) : nullptr;
    _match.reset();
}

Puppet& Animator::GetPuppet() {
    if (!_puppet) _puppet = std::make_unique<Puppet>(Owner());
    return *_puppet;
}

void Animator::SetGraph(const AnimationGraph* graph) {
    if (graph == _graph) return;
    // Binding comes before any change: if it throws, the old graph and machine stay paired.
    if (graph) GetPuppet().Bind(*graph);
    GetPuppet().EaseOutOfPose();
    _graph = graph;
    Restart();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = _graph ? _graph->FindParameter(name) : -1; index >= 0) _machine->values[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = _graph ? _graph->FindParameter(name) : -1;
    return index < 0 ? 0 : _machine->values[index];
}

void Animator::DampFloat(std::string_view name, float value, float dampSeconds, float deltaTime) {
    // The share depends on elapsed time, not on the number of frames: with `dampSeconds` 0.1, a
    // step of 0.1 covers 63% of the gap, and so do two of 0.05. Zero damping sets the value at
    // once and avoids the division.
    SetFloat(name, dampSeconds > 0 ? Lerp(GetFloat(name), value, 1 - std::exp(-deltaTime / dampSeconds)) : value);
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedStart) {
    // This also covers a missing graph, so the loop below has a machine to search.
    if (!HasState(state)) throw Error("{} has no animation state \"{}\"", Owner().FullName(), state);
    for (StateMachine::Layer& layer : _machine->layers)
        if (const GraphState* found = layer.source->Find(state))
            return _machine->Enter(layer, *found, seconds, normalizedStart);
}

bool Animator::HasState(std::string_view state) const {
    return _graph && std::ranges::any_of(_graph->layers, [&](const GraphLayer& layer) { return layer.Find(state); });
}

int Animator::LayerIndex(std::string_view layer) const {
    for (size_t i = 0; _graph && i < _graph->layers.size(); ++i)
        if (_graph->layers[i].name == layer) return static_cast<int>(i);
    return -1;
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
    // Above 0 rules out both a missing layer, -1, and the base layer.
    if (const int index = LayerIndex(layer); index > 0) _machine->layers[index].weight = Clamp01(weight);
}

float Animator::LayerWeight(std::string_view layer) const {
    const int index = LayerIndex(layer);
    return index < 0 ? 0 : _machine->layers[index].weight;
}

StateInfo Animator::CurrentState(int layer) const {
    return InfoOf(layer, false);
}

StateInfo Animator::NextState(int layer) const {
    return InfoOf(layer, true);
}

StateInfo Animator::InfoOf(int layer, bool isNext) const {
    if (!_machine || layer < 0 || layer >= std::ssize(_machine->layers)) return {};
    const auto& playing = _machine->layers[layer].playing;
    const bool isFading = playing.size() > 1;
    if (isNext && !isFading) return {};
    // The newest playback is last. With A, B and C playing, the current state is B at index 3 - 2
    // and the next is C at 3 - 1.
    const StateMachine::Playback& playback = playing[playing.size() - (isFading && !isNext ? 2 : 1)];
    const StateMachine::Mix mix = _machine->MixOf(*playback.state);
    // A blend's length lies between those of its two clips: 1 s and 2 s at a share of 0.25 give
    // 1.25 s. A state without motion counts as 1 s.
    return {playback.state, playback.time, mix.first ? Lerp(mix.first->length, mix.second->length, mix.share) : 1};
}

bool Animator::IsPlayingTag(std::string_view tag) const {
    for (int layer = 0; _machine && layer < std::ssize(_machine->layers); ++layer)
        if (CurrentState(layer).HasTag(tag) || NextState(layer).HasTag(tag)) return true;
    return false;
}

void Animator::MatchTarget(Vec3 position, Quat rotation, float startTime, float endTime) {
    if (_machine) _match = {position, rotation, startTime, endTime, _machine->layers[0].playing.back().state};
}

void Animator::LookAt(Vec3 point, float weight) {
    if (IsLive()) GetPuppet().goals.push_back({"Head", point, weight});
}

void Animator::ReachFor(Hand hand, Vec3 point, float weight, std::optional<Quat> rotation) {
    if (IsLive()) GetPuppet().goals.push_back({hand == Hand::Left ? "LeftHand" : "RightHand", point, weight, rotation});
}

Object& Animator::Bone(std::string_view name) const {
    return Ref<Bones>(Owner().Get<Bones>())->Named(name);
}

// Any callback may hide the object or change the graph, and so replace the machine.
void Animator::Animate() {
    if (!_machine) return;
    const float seconds = (_unscaledTime ? Time::RealDelta() : Time::Delta()) * _speed;
    _machine->Advance(seconds);
    MoveRoot();
    SendNotices();
    // The callbacks so far may have removed the machine or hidden the object. A machine that
    // replaced the old one is shown without having advanced this frame.
    if (!_machine || !IsLive()) return;
    GetPuppet().Show(*_machine, seconds);
    onReachGoals.Raise();
    GetPuppet().ReachGoals();
}

void Animator::SendNotices() {
    if (!_machine) return;
    // The list is taken out first, so a callback that replaces the machine cannot destroy what is
    // being looped over; the remaining notices are still sent.
    for (const StateMachine::Notice& notice : std::exchange(_machine->notices, {})) {
        Guard([&] {
            if (notice.event)
                onEvent.Raise(*notice.event);
            else
                notice.isEntry ? notice.behaviour->OnEnter(*this) : notice.behaviour->OnExit(*this);
        });
    }
}

void Animator::MoveRoot() {
    const Vec4 motion = _machine->RootMotion();
    const bool isStill = motion == Vec4(0) && !_match;
    if (isStill && onRootMotion.IsEmpty()) return;
    // The zero in `w` keeps the object's position out of the product, leaving its rotation and
    // scale.
    Vec3 movement = Owner().WorldMatrix() * Vec4(Vec3(motion), 0);
    Quat turn = AngleAxis(motion.w, kUp);
    if (_match) ApplyMatch(movement, turn);
    if (!onRootMotion.IsEmpty()) return onRootMotion.Raise(movement, turn);
    Owner().SetPosition(Owner().Position() + movement);
    Owner().SetRotation(turn * Owner().Rotation());
}

void Animator::ApplyMatch(Vec3& movement, Quat& turn) {
    const StateMachine::Playback& playback = _machine->layers[0].playing.back();
    // The frame that crosses the end still runs, with a share of 1; the match is dropped on a
    // later one.
    if (playback.state != _match->state || playback.lastTime > _match->endTime) return _match.reset();
    const float from = std::max(playback.lastTime, _match->startTime);
    // Closes a part of the gap that remains: with the end at 0.6, going from 0.3 to 0.4 takes a
    // third of it and from 0.4 to 0.5 a half. At the end the share is 1, so the whole gap is
    // closed whatever the frame rate.
    const float share = playback.time >= _match->endTime ? 1 : InverseLerp(from, _match->endTime, playback.time);
    movement = Lerp(movement, _match->position - Owner().Position(), share);
    turn = Slerp(turn, _match->rotation * glm::conjugate(Owner().Rotation()), share);
}

}  // namespace Velmora::Engine
