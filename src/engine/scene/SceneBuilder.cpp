/*
 * Building runs in two passes over one plan. Make creates the whole tree and notes each attached
 * component with its plan in _unread; ReadFields then fills the fields, so that a field can refer
 * to an object that comes later in the plan. The notes are bare pointers, so plan and tree must
 * outlive the builder's work.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/data/Types.h"
#include "engine/scene/ObjectPlan.h"

namespace Velmora::Engine {

std::unique_ptr<Object> SceneBuilder::BuildScene(const ObjectPlan& plan, bool needsReferences) {
    SceneBuilder builder;
    std::unique_ptr<Object> root = builder.Make(plan, 0);
    builder.ReadFields(needsReferences);
    return root;
}

Object& SceneBuilder::BuildUnder(Object& parent, const ObjectPlan& plan) {
    SceneBuilder builder;
    Object& object = parent.Adopt(builder.Make(plan, parent.Layer()));
    try {
        builder.ReadFields(true);
    } catch (const Error&) {
        // The parent owns the object by now, so it has to come out again before the error goes on.
        // BuildScene needs no such step: its root is a local that unwinding destroys.
        object.Detach();
        throw;
    }
    return object;
}

std::unique_ptr<Object> SceneBuilder::Make(const ObjectPlan& plan, int parentLayer) {
    auto object = std::make_unique<Object>(plan.name);
    if (!plan.tag.empty()) object->_tag = plan.tag;
    // A negative layer means the parent's: below a parent on layer 3, -1 becomes 3 while 0 stays
    // 0. Children are handed this result, so the layer passes down through several levels.
    object->_layer = plan.layer < 0 ? parentLayer : plan.layer;
    object->_isActive = plan.active;
    object->_position = plan.position;
    object->_rotation = plan.rotation;
    object->_scale = plan.scale;
    for (const ComponentPlan& componentPlan : plan.components) {
        auto* const made = static_cast<Component*>(componentPlan.type->create().release());
        made->_isEnabled = componentPlan.enabled;
        _unread.emplace_back(&object->Attach(std::unique_ptr<Component>(made)), &componentPlan);
    }
    for (const ObjectPlan& child : plan.children) object->Adopt(Make(child, object->_layer));
    return object;
}

void SceneBuilder::ReadFields(bool needsReferences) const {
    ReadContext context = Content::Context();
    context.needsReferences = needsReferences;
    for (const bool makersTurn : {true, false}) {
        for (const auto& [component, plan] : _unread) {
            auto* const maker = dynamic_cast<ChildMaker*>(component);
            if ((maker != nullptr) != makersTurn) continue;
            // References are looked up from the object that owns the component, so the origin
            // changes with each one.
            context.origin = &component->Owner();
            plan->type->Read(*component, plan->fields, context);
            if (maker) maker->MakeChildren();
        }
    }
}

}  // namespace Velmora::Engine
