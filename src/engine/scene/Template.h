#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace Velmora::Engine {

struct ObjectPlan;

/// An object described in content/templates/, from which copies are made. Fields hold one as `const Template*`.
class Template {
public:
    static std::unique_ptr<Template> Load(const std::string& name);
    ~Template();

    const std::string& Name() const { return _name; }
    const ObjectPlan& Plan() const { return *_plan; }

private:
    std::string _name;
    std::unique_ptr<const ObjectPlan> _plan;
};

/// Makes a copy under a parent, or at the top of the active scene. If it is active there, its components are created
/// and enabled before this returns.
Object& Instantiate(const Template* source, Object* parent = nullptr);
/// The same, at a place in the world.
Object& Instantiate(const Template* source, Vec3 position, Quat rotation, Object* parent = nullptr);
/// An empty object on its parent's layer.
Object& NewObject(std::string name, Object* parent = nullptr);

}  // namespace Velmora::Engine
