/*
 * Takes components through creation, enabling, starting, per-frame calls and destruction, with
 * each callback run through Guard so that one that throws does not stop the others. Settle
 * compares a component's flags with the state it should now be in and makes the callbacks that are
 * due. Going live puts a component on the call lists and, until it has started, in the queue that
 * StartNew empties. Leaving a list only nulls the slot, which Call removes after its walk, so
 * callbacks may switch components while a list is being walked.
 */
#include "engine/scene/LifeCycle.h"

#include <algorithm>

namespace Velmora::Engine {
namespace {

constexpr unsigned Bit(size_t call) {
    return 1u << call;
}

}  // namespace

void LifeCycle::Settle(Object& object) {
    ++_structureVersion;
    std::vector<Component*> affected;
    RefreshActivity(object, affected);
    // A callback may show or hide objects again, so each step looks at the state as it is by then.
    for (Component* component : affected) CreateIfDue(*component);
    for (Component* component : affected) SwitchIfDue(*component);
}

void LifeCycle::Settle(Component& component) {
    CreateIfDue(component);
    SwitchIfDue(component);
}

void LifeCycle::RefreshActivity(Object& object, std::vector<Component*>& affected) {
    const bool isActive = object._isActive && (!object._parent || object._parent->_isActiveInScene);
    // If this object's state is unchanged, nothing below it can have changed through it, so the
    // walk ends here. The new state is stored before the children are visited, as they read it
    // from their parent.
    if (std::exchange(object._isActiveInScene, isActive) == isActive) return;
    for (const auto& component : object._components) {
        if (!isActive) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : object._children) RefreshActivity(*child, affected);
}

void LifeCycle::CreateIfDue(Component& component) {
    if (component._isCreated || component._isDying || !component.Owner().IsActiveInScene()) return;
    // Set before the callback, so that one that settles this component again, or throws, does not
    // lead to a second creation.
    component._isCreated = true;
    component.Guard([&] { component.OnCreate(); });
}

void LifeCycle::SwitchIfDue(Component& component) {
    const bool isLive =
        component._isCreated && component._isEnabled && !component._isDying && component.Owner().IsActiveInScene();
    if (std::exchange(component._isLive, isLive) == isLive) return;
    ++_structureVersion;
    for (size_t call = 0; call < _callLists.size(); ++call) {
        // A cleared bit means that Call has emptied the slot or is about to, so there is nothing
        // to add or find.
        if (!(component._wantedCalls & Bit(call))) continue;
        std::vector<Component*>& list = _callLists[call];
        if (isLive)
            list.push_back(&component);
        else
            *std::ranges::find(list, &component) = nullptr;
    }
    if (isLive && !component._isStarted) _unstarted.emplace_back(&component);
    // This comes last, so that a callback that switches the component again finds the lists
    // already in step with its state.
    component.Guard([&] { isLive ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::StartNew() {
    // The size is read anew each time, so components that go live during an OnStart are started in
    // this same pass.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* const component = _unstarted[i];
        // One that is no longer live is dropped unstarted and queued again when it next goes live.
        // One queued twice, by being disabled and enabled again before its start, is started once.
        if (!component || !component->_isLive || std::exchange(component->_isStarted, true)) continue;
        component->Guard([&] { component->OnStart(); });
    }
    _unstarted.clear();
}

void LifeCycle::Call(FrameCall call) {
    constexpr std::array kMethods{&Component::OnStep, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto index = static_cast<size_t>(call);
    std::vector<Component*>& list = _callLists[index];
    // The count is fixed at the start, so components added by a callback wait for the next call.
    // Indexing stays valid if the list grows and moves.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* const component = list[i];
        if (!component || !component->_isStarted) continue;
        component->Guard([&] { (component->*kMethods[index])(); });
        // The default method has just declined the call, so the component gives up its slot after
        // this one visit.
        if (!(component->_wantedCalls & Bit(index))) list[i] = nullptr;
    }
    std::erase(list, nullptr);
}

void LifeCycle::Decline(Component& component, FrameCall call) {
    component._wantedCalls &= ~Bit(static_cast<size_t>(call));
}

void LifeCycle::AnnounceQuit(Object& root) {
    for (Component* component : root.GetAllInChildren<Component>())
        if (component->_isCreated) component->Guard([&] { component->OnQuit(); });
}

void LifeCycle::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // The queue is taken whole first. What the callbacks doom goes into a fresh one, which the
        // outer loop then handles in the same call.
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            WindUp(std::vector{component.Get()});
            std::erase_if(component->Owner()._components,
                          [doomed = component.Get()](auto& c) { return c.get() == doomed; });
        }
        for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
            if (!object) continue;
            WindUp(*object);
            object->Detach();
        }
    }
}

void LifeCycle::WindUp(Object& object) {
    // Winding one component up may add another below the same object.
    for (;;) {
        std::vector<Component*> components = object.GetAllInChildren<Component>(Hidden::Include);
        std::erase_if(components, [](const Component* component) { return component->_isDying; });
        if (components.empty()) break;
        WindUp(components);
    }
    ++_structureVersion;
}

void LifeCycle::WindUp(const std::vector<Component*>& components) {
    // All are marked before any callback runs, so none can be created or enabled again. All are
    // then disabled before the first OnDestroy, which therefore never meets a live component of
    // the same group.
    for (Component* component : components) component->_isDying = true;
    for (Component* component : components) SwitchIfDue(*component);
    for (Component* component : components)
        if (component->_isCreated) component->Guard([&] { component->OnDestroy(); });
}

}  // namespace Velmora::Engine
