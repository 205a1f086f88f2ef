#include "engine/gesture/Likeness.h"

namespace Velmora::Engine {
namespace {

using Points = Reading::Points;
using Mat2 = glm::mat2;
constexpr int kPoints = Reading::kPoints;

/// Only the pairs of readings that agree best point for point are worth retiming.
constexpr size_t kShortlist = 4;
constexpr int kWidestRetiming = 7;
constexpr float kCostOfRetiming = 0.012f;
constexpr float kWeightOfHeading = 0.22f;
/// Holds a fit near to a plain turn and scaling, and gives a straight line, which has no width to stretch, a fit at
/// all.
constexpr float kStiffness = 0.03f * kPoints;
constexpr float kFreeTilt = 0.3f, kCostOfTilt = 0.55f;  // radians
constexpr float kFreeStretch = 0.2f, kCostOfStretch = 0.6f;
constexpr float kFreeRoundness = 0.1f, kCostOfRoundness = 2.5f;  // radians

/// The part of a matrix that only turns and scales, as the image of the x axis.
Vec2 TurnOf(const Mat2& m) {
    return Vec2(m[0][0] + m[1][1], m[0][1] - m[1][0]) / 2.0f;
}

float Trace(const Mat2& m) {
    return m[0][0] + m[1][1];
}

/// The least-squares map from pattern to drawing, given the sums of their points' outer products.
Mat2 Fit(const Mat2& crossed, const Mat2& patternSpread) {
    const Vec2 turn = 2.0f * TurnOf(crossed) / Trace(patternSpread);
    return (crossed + kStiffness * Mat2(turn.x, turn.y, -turn.y, turn.x)) *
           glm::inverse(patternSpread + Mat2(kStiffness));
}

float CostOf(const Mat2& fit) {
    const Vec2 turn = TurnOf(fit);
    // 0.2 makes a square half as wide again as it is high; 1 flattens it, and more than 1 mirrors it.
    const float stretch = glm::length(fit[0] - turn) / (glm::length(turn) + 1e-6f);
    return kCostOfTilt * std::max(0.0f, std::abs(std::atan2(turn.y, turn.x)) - kFreeTilt) +
           kCostOfStretch * std::max(0.0f, stretch - kFreeStretch);
}

struct Candidate {
    const Reading* drawing;
    const Reading* pattern;
    Mat2 fit;
    float cost;
};

Candidate PointForPoint(const Reading& drawing, const Reading& pattern) {
    Vec4 sums(0);
    for (int i = 0; i < kPoints; ++i) {
        const Vec2 d = drawing.points[i], p = pattern.points[i];
        sums += Vec4(d, d) * Vec4(p.x, p.x, p.y, p.y);
    }
    const Mat2 crossed(sums.x, sums.y, sums.z, sums.w);
    const Mat2 fit = Fit(crossed, pattern.spread);
    const float squares = kPoints + Trace((fit * pattern.spread - 2.0f * crossed) * glm::transpose(fit));
    const float distance = std::sqrt(std::max(0.0f, squares) / kPoints);
    return {&drawing, &pattern, fit, distance + CostOf(fit) + drawing.doubt + pattern.doubt};
}

/// Each point with the direction of the path there, so that a corner is told from a curve that passes close to it.
std::array<Vec4, kPoints> WithHeadings(const Points& points) {
    std::array<Vec4, kPoints> features;
    for (int i = 0; i < kPoints; ++i) {
        const Vec2 along = points[std::min(i + 1, kPoints - 1)] - points[std::max(i - 1, 0)];
        features[i] = {points[i], along * (std::sqrt(kWeightOfHeading) / (glm::length(along) + 1e-6f))};
    }
    return features;
}

/// The cheapest way to walk along two paths together, either one now and then waiting for the other.
class Retiming {
public:
    Retiming(const Points& drawing, const Points& pattern) {
        const auto drawn = WithHeadings(drawing), wanted = WithHeadings(pattern);
        for (auto& row : _cost) row.fill(1e9f);
        _cost[0][0] = 0;
        for (int d = 0; d < kPoints; ++d)
            for (int p = std::max(0, d - kWidestRetiming); p < std::min(kPoints, d + kWidestRetiming + 1); ++p) {
                const Vec4 apart = drawn[d] - wanted[p];
                const float waited = std::min(_cost[d][p + 1], _cost[d + 1][p]) + kCostOfRetiming;
                _cost[d + 1][p + 1] = glm::dot(apart, apart) + std::min(_cost[d][p], waited);
            }
    }

    float Distance() const { return std::sqrt(_cost[kPoints][kPoints] / kPoints); }

    /// The indices of the drawing's and the pattern's points that fell together.
    std::vector<glm::ivec2> Pairs() const {
        std::vector<glm::ivec2> pairs;
        pairs.reserve(2 * kPoints);
        for (int d = kPoints, p = kPoints; d > 0 && p > 0;) {
            pairs.emplace_back(d - 1, p - 1);
            const float onDrawing = _cost[d - 1][p], onPattern = _cost[d][p - 1];
            const bool onBoth = _cost[d - 1][p - 1] <= std::min(onDrawing, onPattern) + kCostOfRetiming;
            if (onBoth || onDrawing < onPattern) --d;
            if (onBoth || onDrawing >= onPattern) --p;
        }
        return pairs;
    }

private:
    std::array<std::array<float, kPoints + 1>, kPoints + 1> _cost;
};

/// How much the path bends away from its corners: next to nothing for a polygon, however near to a circle it runs.
float Roundness(const Points& points) {
    std::array<float, kPoints - 4> bends;
    for (size_t i = 0; i < bends.size(); ++i) {
        const Vec2 before = points[i + 2] - points[i], after = points[i + 4] - points[i + 2];
        bends[i] = std::abs(std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after)));
    }
    const auto typical = bends.begin() + bends.size() / 3;
    std::ranges::nth_element(bends, typical);
    return *typical;
}

Points Mapped(Points points, const Mat2& fit, Vec2 shift) {
    for (Vec2& point : points) point = fit * point + shift;
    return points;
}

/// Retimes, fits again to the points that then fall together, and retimes once more.
float RetimedCost(const Candidate& candidate) {
    const Points& drawing = candidate.drawing->points;
    const Points& pattern = candidate.pattern->points;
    const std::vector<glm::ivec2> pairs = Retiming(drawing, Mapped(pattern, candidate.fit, Vec2(0))).Pairs();

    Vec2 drawingCentre(0), patternCentre(0);
    for (const glm::ivec2 pair : pairs) {
        drawingCentre += drawing[pair.x] / static_cast<float>(pairs.size());
        patternCentre += pattern[pair.y] / static_cast<float>(pairs.size());
    }
    Mat2 crossed(0), spread(0);
    for (const glm::ivec2 pair : pairs) {
        const Vec2 point = pattern[pair.y] - patternCentre;
        crossed += glm::outerProduct(drawing[pair.x] - drawingCentre, point);
        spread += glm::outerProduct(point, point);
    }
    const Mat2 fit = Fit(crossed, spread);
    const float distance = Retiming(drawing, Mapped(pattern, fit, drawingCentre - fit * patternCentre)).Distance();
    const float rounder = std::abs(Roundness(drawing) - Roundness(pattern));
    return distance + kCostOfRoundness * std::max(0.0f, rounder - kFreeRoundness) + CostOf(fit) +
           candidate.drawing->doubt + candidate.pattern->doubt;
}

}  // namespace

float Unlikeness(const std::vector<Reading>& drawing, const std::vector<Reading>& pattern) {
    std::vector<Candidate> candidates;
    candidates.reserve(drawing.size() * pattern.size());
    for (const Reading& drawn : drawing)
        for (const Reading& wanted : pattern) candidates.push_back(PointForPoint(drawn, wanted));
    const size_t shortlist = std::min(kShortlist, candidates.size());
    std::ranges::partial_sort(candidates, candidates.begin() + shortlist, {}, &Candidate::cost);

    float least = std::numeric_limits<float>::max();
    for (size_t i = 0; i < shortlist; ++i) least = std::min(least, RetimedCost(candidates[i]));
    return least;
}

}  // namespace Velmora::Engine
