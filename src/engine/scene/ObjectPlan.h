#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"

namespace Velmora::Engine {

struct TypeInfo;

struct ComponentPlan {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    Json fields = Json::Object();
};

/// An object as content describes it, with its templates, overrides and repeats worked out.
struct ObjectPlan {
    std::string name;
    std::string tag;
    /// Without one it is on its parent's.
    int layer = -1;
    bool active = true;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
};

/// content/scenes/<file>.json, as a plan whose children are the scene's objects.
ObjectPlan PlanScene(const std::string& file);
/// content/templates/<name>.json, with its parameters at their defaults.
ObjectPlan PlanTemplate(const std::string& name);

}  // namespace Velmora::Engine
