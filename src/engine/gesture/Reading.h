#pragma once

#include <array>

#include "engine/gesture/Stroke.h"

namespace Velmora::Engine {

/// One way of tracing a figure without lifting the pen, freed of size, place and speed: evenly spaced points whose
/// mean is 0 and whose mean square distance from it is 1.
struct Reading {
    static constexpr int kPoints = 40;
    using Points = std::array<Vec2, kPoints>;

    Points points;
    /// The sum of each point's outer product with itself.
    glm::mat2 spread;
    /// What it costs to believe this reading, for the part of the figure that it leaves out.
    float doubt = 0;
};

/// The longer side of the box round the strokes; 0 if there are none, or a point is not a number.
float Extent(const std::vector<Stroke>& strokes);
/// The ways a hand might trace a pattern: either way round, its strokes in any order, a loop from anywhere.
std::vector<Reading> PatternReadings(const std::vector<Stroke>& strokes);
/// What a drawing may have meant: all of it, or less a hook at an end or the overlap that closes a loop.
std::vector<Reading> DrawingReadings(const std::vector<Stroke>& strokes);
/// The ways a drawing's strokes might join up, for one made in more strokes than its pattern.
std::vector<Reading> ReorderedReadings(const std::vector<Stroke>& strokes);

}  // namespace Velmora::Engine
