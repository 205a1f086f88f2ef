#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"

// The keys that make one node of a scene stand for several objects, or for none: "repeat", "each", "at", "scatter"
// and "if". docs/content.md describes them.
namespace Velmora::Engine {

/// One of the objects that a node stands for, and how it differs from the node as written.
struct Copy {
    Json node;
    Vec3 offset{0};
    float yaw = 0;
    float scale = 1;
};

bool IsMultiple(const Json& node);
std::vector<Copy> Multiply(const Json& node);
bool HasTemplate(const std::string& name);

}  // namespace Velmora::Engine
