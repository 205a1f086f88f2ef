/*
 * Turns raw strokes into readings, normalised paths that can be compared point by point. Strokes
 * are joined into one path, which is resampled by length, centred and scaled. Patterns get the
 * many variants, with every loop start and both directions, so a drawing needs just a few, trimmed
 * at its ends. Callers must pass at least one stroke, and the joined path must have two points or
 * more.
 */
#include "engine/gesture/Reading.h"

namespace Velmora::Engine {
namespace {

constexpr int kFinePoints = 120;
// Must divide kFinePoints evenly, so that the starts go exactly once round the loop: 120 / 20
// moves on by 6 points each time.
constexpr int kLoopStarts = 20;
/// Beyond these there are too many orders to try, and the strokes are taken as they come.
constexpr size_t kMostPatternStrokes = 4, kMostDrawnStrokes = 3;
// Shares of a figure's extent or length.
constexpr float kTremor = 0.035f;
constexpr float kHook = 0.06f;
constexpr float kWidestLoopGap = 0.13f;
constexpr float kDoubtOfLeavingOut = 0.25f;

/// The strokes end to end. Steps no longer than a tremor are skipped: they would add length where the hand was slow.
Stroke Joined(const std::vector<Stroke>& strokes) {
    const float tremor = kTremor * Extent(strokes);
    Stroke path;
    // The last point of each stroke is kept however near it is, and is known by its address, so
    // the inner loop has to go by reference.
    for (const Stroke& stroke : strokes)
        for (const Vec2& point : stroke)
            if (path.empty() || &point == &stroke.back() || glm::distance(point, path.back()) > tremor)
                path.push_back(point);
    return path;
}

float Length(const Stroke& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

/// `count` evenly spaced points between two shares of the path's length.
Stroke Resampled(const Stroke& path, int count, float from = 0, float to = 1) {
    const float length = Length(path);
    Stroke points(count);
    size_t next = 1;
    float passed = 0;
    float step = glm::distance(path[0], path[1]);
    for (int i = 0; i < count; ++i) {
        const float wanted = length * (from + (to - from) * i / (count - 1));
        // Stops on the last segment, so that rounding at the far end cannot step off the path.
        while (passed + step < wanted && next + 1 < path.size()) {
            passed += step;
            ++next;
            step = glm::distance(path[next - 1], path[next]);
        }
        points[i] = Lerp(path[next - 1], path[next], step > 0 ? (wanted - passed) / step : 0);
    }
    return points;
}

Reading Read(const Stroke& path, float from = 0, float to = 1) {
    const Stroke points = Resampled(path, Reading::kPoints, from, to);
    const Vec2 centre = std::accumulate(points.begin(), points.end(), Vec2(0)) / float{Reading::kPoints};
    // The tiny start keeps the scale finite when all points coincide.
    float squares = 1e-20f;
    for (const Vec2 point : points) squares += glm::dot(point - centre, point - centre);
    const float scale = std::sqrt(Reading::kPoints / squares);

    // Reading from 0.06 to 1 leaves out 0.06 of the path and costs 0.25 * 0.06 = 0.015.
    Reading reading{.spread = glm::mat2(0), .doubt = kDoubtOfLeavingOut * (1 - (to - from))};
    for (int i = 0; i < Reading::kPoints; ++i) {
        reading.points[i] = (points[i] - centre) * scale;
        reading.spread += glm::outerProduct(reading.points[i], reading.points[i]);
    }
    return reading;
}

/// The path between the places where its two ends come nearest, closed. Empty if they stay far apart.
Stroke LoopOf(const Stroke& path) {
    constexpr int kEnd = kFinePoints / 6;
    const Stroke fine = Resampled(path, kFinePoints);
    const float length = Length(path);
    float narrowest = kWidestLoopGap * length;
    Stroke loop;
    int first = 0, last = 0;
    // Together the two ends may give up at most 19 of the 120 points, and only a gap under 0.13 of
    // the length counts.
    for (int head = 0; head < kEnd; ++head)
        for (int tail = 0; head + tail < kEnd; ++tail) {
            const float gap = glm::distance(fine[head], fine[kFinePoints - 1 - tail]);
            if (gap < narrowest) narrowest = gap, first = head, last = kFinePoints - tail;
        }
    // `last` is one past the loop's end and at least 101 once a gap was found, so 0 means none.
    if (last == 0) return loop;
    loop.assign(fine.begin() + first, fine.begin() + last);
    loop.push_back(loop.front());
    return loop;
}

void AddLoopReadings(std::vector<Reading>& readings, const Stroke& path) {
    Stroke loop = LoopOf(path);
    if (loop.empty()) return;
    loop = Resampled(loop, kFinePoints + 1);
    for (int start = 0; start < kLoopStarts; ++start) {
        // The closing point repeats the first, so it comes off before the turn and is added again
        // from the new start.
        loop.pop_back();
        std::ranges::rotate(loop, loop.begin() + kFinePoints / kLoopStarts);
        loop.push_back(loop.front());
        readings.push_back(Read(loop));
        // Once more without the last 9%, to match a loop that was lifted before it closed.
        readings.push_back(Read(loop, 0, 1 - 1.5f * kHook));
    }
}

/// Every order and direction of the strokes, except those that are another one backwards.
std::vector<Reading> InEveryOrder(const std::vector<Stroke>& strokes, size_t mostStrokes) {
    // A lone stroke is both front and back of its order, so the test below would skip it.
    if (strokes.size() == 1 || strokes.size() > mostStrokes) return {Read(Joined(strokes))};
    std::vector<size_t> order(strokes.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<Reading> readings;
    do {
        // Reversing an order and flipping all its strokes gives the same path backwards, so only
        // orders with front below back are read: 4 readings for two strokes, 24 for three, 192 for
        // four.
        for (size_t flips = 0; order.front() < order.back() && flips < size_t{1} << order.size(); ++flips) {
            std::vector<Stroke> traced;
            for (const size_t index : order) {
                traced.push_back(strokes[index]);
                // The bits go by stroke number, not by place in the order.
                if (flips >> index & 1) std::ranges::reverse(traced.back());
            }
            readings.push_back(Read(Joined(traced)));
        }
    } while (std::ranges::next_permutation(order).found);
    return readings;
}

}  // namespace

float Extent(const std::vector<Stroke>& strokes) {
    Bounds bounds;
    for (const Stroke& stroke : strokes)
        for (const Vec2 point : stroke) {
            if (!std::isfinite(glm::dot(point, point))) return 0;
            bounds.Include({point, 0});
        }
    return bounds.IsEmpty() ? 0 : std::max(bounds.Size().x, bounds.Size().y);
}

std::vector<Reading> PatternReadings(const std::vector<Stroke>& strokes) {
    std::vector<Reading> readings = InEveryOrder(strokes, kMostPatternStrokes);
    if (strokes.size() == 1) {
        const Stroke path = Joined(strokes);
        readings.push_back(Read(path, kHook, 1));
        readings.push_back(Read(path, 0, 1 - kHook));
        AddLoopReadings(readings, path);
    }
    // The count is taken first, so that the copies are not reversed again. Spread and doubt do not
    // depend on direction and carry over.
    for (size_t i = 0, forwards = readings.size(); i < forwards; ++i) {
        readings.push_back(readings[i]);
        std::ranges::reverse(readings.back().points);
    }
    return readings;
}

std::vector<Reading> DrawingReadings(const std::vector<Stroke>& strokes) {
    const Stroke path = Joined(strokes);
    std::vector<Reading> readings = {Read(path),
                                     Read(path, kHook, 1),
                                     Read(path, 0, 1 - kHook),
                                     Read(path, kHook, 1 - kHook),
                                     Read(path, 2 * kHook, 1),
                                     Read(path, 0, 1 - 2 * kHook)};
    if (const Stroke loop = LoopOf(path); !loop.empty()) {
        readings.push_back(Read(loop));
        // Read was given the whole loop and so saw nothing left out; the dropped overlap is
        // charged here, at 0.015.
        readings.back().doubt = kDoubtOfLeavingOut * kHook;
    }
    return readings;
}

std::vector<Reading> ReorderedReadings(const std::vector<Stroke>& strokes) {
    return InEveryOrder(strokes, kMostDrawnStrokes);
}

}  // namespace Velmora::Engine
