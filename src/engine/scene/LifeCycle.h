#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

enum class FrameCall { Step, Update, LateUpdate };

/// Makes the components' life-cycle calls. Only the scene module drives it.
class LifeCycle {
public:
    /// Creates, enables or disables whatever in and below an object is not in the state that it should be in.
    void Settle(Object& object);
    void Settle(Component& component);

    /// Starts the components that have been enabled for the first time.
    void StartNew();
    /// Makes one call on every live, started component, in the order in which they were enabled.
    void Call(FrameCall call);
    static void Decline(Component& component, FrameCall call);
    static void AnnounceQuit(Object& root);

    void DestroyLater(Object& object) { _doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }
    void DestroyDoomed();
    /// Disables and destroys every component in and below an object, so that the object can be deleted.
    void WindUp(Object& object);

    /// Goes up whenever an object is shown, hidden, moved in the tree or destroyed, or a component enabled or disabled.
    std::uint64_t StructureVersion() const { return _structureVersion; }

private:
    static void RefreshActivity(Object& object, std::vector<Component*>& affected);
    static void CreateIfDue(Component& component);
    void SwitchIfDue(Component& component);
    void WindUp(const std::vector<Component*>& components);

    std::array<std::vector<Component*>, 3> _callLists;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::uint64_t _structureVersion = 1;
};

}  // namespace Velmora::Engine
