/*
 * Scores a drawing against each stored pattern and returns the best one accepted. `Add` prepares a
 * pattern's readings and tolerance once, so that `Match` has just the drawing to read.
 */
#include "engine/gesture/GestureMatcher.h"

#include "engine/core/Error.h"
#include "engine/gesture/Likeness.h"

namespace Velmora::Engine {
namespace {

constexpr float kLargestDot = 10;  // pixels
constexpr float kToleranceOfSmoothFigure = 0.3f;
constexpr float kToleranceOfCorners = 0.04f;
constexpr float kMostTolerance = 0.44f;

/// Corners are where hands go astray, and also what sets a figure apart from others, so they earn it more room.
float ToleranceOf(const Reading::Points& points) {
    float sharpness = 0;
    // Each turn is measured across two points on either side, so a figure of fewer than five
    // points gets no extra room.
    for (size_t i = 2; i + 2 < points.size(); ++i) {
        const Vec3 before = Normalized({points[i] - points[i - 2], 0}),
                   after = Normalized({points[i + 2] - points[i], 0});
        const float turn = 1 - glm::dot(before, after);
        // Going straight on adds 0, a right angle 1 and a full reversal 4.
        sharpness += turn * turn;
    }
    // A sharpness of 4 gives 0.3 + 0.04 * 2 = 0.38, and the limit is reached at 12.25.
    return std::min(kMostTolerance, kToleranceOfSmoothFigure + kToleranceOfCorners * std::sqrt(sharpness));
}

}  // namespace

void GestureMatcher::Add(std::string id, const std::vector<Stroke>& lines) {
    if (Extent(lines) <= 0) throw Error("the gesture pattern \"{}\" has no lines to follow", id);
    const std::vector<Reading> readings = PatternReadings(lines);
    _patterns.push_back({std::move(id), lines.size(), readings, ToleranceOf(readings.front().points)});
}

std::optional<GestureMatch> GestureMatcher::Match(const std::vector<Stroke>& drawing) const {
    if (Extent(drawing) <= kLargestDot) return std::nullopt;
    const std::vector<Reading> readings = DrawingReadings(drawing);
    const std::vector<Reading> reordered = ReorderedReadings(drawing);
    std::optional<GestureMatch> best;
    for (const Pattern& pattern : _patterns) {
        float unlikeness = Unlikeness(readings, pattern.readings);
        // Reordered readings are tried just for a drawing with more strokes than the pattern, and
        // can lower its unlikeness but not raise it.
        if (drawing.size() > pattern.strokeCount)
            unlikeness = std::min(unlikeness, Unlikeness(reordered, pattern.readings));
        const float score = 1 - unlikeness / pattern.tolerance;
        // An unlikeness of 0.1 against a tolerance of 0.4 scores 0.75. One equal to the tolerance
        // scores 0 and is refused, and on a tie the earlier pattern stays.
        if (score > (best ? best->score : 0)) best = {pattern.id, score};
    }
    return best;
}

}  // namespace Velmora::Engine
