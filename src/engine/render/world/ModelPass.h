#pragma once

#include "engine/render/world/Census.h"

namespace Velmora::Engine {

class Frustum;

/// The solid meshes of what is in view, from near to far.
void DrawSolidModels(std::span<const Subject> subjects, const Shot& shot);
/// The meshes that are textured or see-through, from far to near.
void DrawBlendedModels(const std::vector<Subject>& subjects, const Shot& shot);
/// Only their depth, as seen from the sun.
void DrawCasters(const std::vector<Subject>& casters, const Mat4& toClip, Vec3 toSun);

}  // namespace Velmora::Engine
