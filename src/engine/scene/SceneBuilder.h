#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

struct ComponentPlan;
struct ObjectPlan;

/// Turns plans into objects with their fields read and their references resolved. They are not yet awake: no component
/// has been created. If the plan is broken it throws an `Error` and leaves nothing behind.
class SceneBuilder {
public:
    /// `needsReferences` is false for a template that is checked away from any scene.
    static std::unique_ptr<Object> BuildScene(const ObjectPlan& plan, bool needsReferences = true);
    static Object& BuildUnder(Object& parent, const ObjectPlan& plan);

private:
    std::unique_ptr<Object> Make(const ObjectPlan& plan, int parentLayer);
    void ReadFields(bool needsReferences) const;

    std::vector<std::pair<Component*, const ComponentPlan*>> _unread;
};

/// A component that brings children with it, as a skeleton brings its bones. It makes them before the other
/// components' fields are read, so that those may refer to them; its own fields cannot refer to such children.
class ChildMaker {
public:
    virtual void MakeChildren() = 0;

protected:
    ~ChildMaker() = default;
};

}  // namespace Velmora::Engine
