#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Engine {

/// A level plane and what stands in the way on it, all in x and z.
struct NavGround {
    Rect area;
    std::vector<std::array<Vec2, 3>> obstacles;
    /// How far paths keep from obstacles.
    float clearance = 0.2f;
    /// The size of the smallest thing that is noticed.
    float cell = 0.05f;
};

/// The bytes that a `NavMesh` is made from. Throws an `Error` if no room is left.
std::string BuildNavMesh(const NavGround& ground);

}  // namespace Velmora::Engine
