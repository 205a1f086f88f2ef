/*
 * Copying a template has two halves: Build makes the objects with their fields read, and Wake
 * settles them into the life cycle. They are kept apart so that a caller can still change the
 * object in between. Without a parent, the copy goes under the active scene's root.
 */
#include "engine/scene/Template.h"

#include "engine/core/Globals.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/ObjectPlan.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Stage.h"

namespace Velmora::Engine {
namespace {

const ObjectPlan& PlanOf(const Template* source) {
    // A template field may be null, so it is checked before its plan is used.
    if (!source) throw Error("the template to copy is not set");
    return source->Plan();
}

Object& Build(const ObjectPlan& plan, Object* parent) {
    return SceneBuilder::BuildUnder(parent ? *parent : Global<Stage>().ActiveRoot(), plan);
}

Object& Wake(Object& object) {
    Global<LifeCycle>().Settle(object);
    return object;
}

}  // namespace

Template::~Template() = default;

std::unique_ptr<Template> Template::Load(const std::string& name) {
    auto loaded = std::make_unique<Template>();
    loaded->_name = name;
    loaded->_plan = std::make_unique<ObjectPlan>(PlanTemplate(name));
    return loaded;
}

Object& Instantiate(const Template* source, Object* parent) {
    return Wake(Build(PlanOf(source), parent));
}

Object& Instantiate(const Template* source, Vec3 position, Quat rotation, Object* parent) {
    Object& object = Build(PlanOf(source), parent);
    // The place is set before the object wakes, so its components find it there from the start.
    object.SetPosition(position);
    object.SetRotation(rotation);
    return Wake(object);
}

Object& NewObject(std::string name, Object* parent) {
    return Wake(Build({.name = std::move(name)}, parent));
}

}  // namespace Velmora::Engine
