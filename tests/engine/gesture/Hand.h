/*
 * Turns a clean figure in the unit square into a plausible drawing of it at screen size. Draw
 * sends each stroke through Trace, which shakes the corners, lays points between them, shifts the
 * start of a loop, then rounds and hooks the line; Draw then bends and poses the result. All
 * chance comes from one seeded source, so adding, removing or reordering a call to it changes
 * every later drawing of that Hand.
 */
#pragma once

#include "engine/core/RandomSource.h"
#include "engine/gesture/Stroke.h"

namespace Velmora::Engine {

/// A hasty, shaky hand. It misplaces corners and rounds them, tilts, squeezes and bends the figure, changes speed,
/// hooks the ends, draws either way round, and starts a loop anywhere, leaving it open or overshooting.
class Hand {
public:
    explicit Hand(int seed) : _random(seed) {}

    std::vector<Stroke> Draw(std::vector<Stroke> figure) {
        const float tilt = Within(0.3f), squeeze = std::exp(Within(0.2f)), size = _random.Range(70.0f, 500.0f);
        // The second matrix slants and squeezes without changing the area, since squeeze * 1 /
        // squeeze is 1; size alone decides how large the figure gets.
        const glm::mat2 pose = glm::mat2(std::cos(tilt), std::sin(tilt), -std::sin(tilt), std::cos(tilt)) *
                               glm::mat2(squeeze, 0, Within(0.15f), 1 / squeeze) * size;
        const Vec2 place = Offset(600), bend = Offset(0.3f), taper = Offset(0.3f);
        for (Stroke& stroke : figure) {
            stroke = Trace(stroke);
            for (Vec2& point : stroke) {
                const Vec2 p = point - 0.5f;
                const Vec2 warped = p + bend * Vec2(p.y * p.y, p.x * p.x) + taper * p.x * p.y;
                point = glm::round(place + pose * warped + Offset(1.2f));
            }
        }
        // Needs at least one stroke; with just one, it is swapped with itself. Of three strokes,
        // any can come first.
        std::swap(figure[0], figure[_random.Range(0, static_cast<int>(figure.size()))]);
        return figure;
    }

    std::vector<Stroke> Scribble() {
        Stroke corners(_random.Range(9, 30));
        for (Vec2& corner : corners) corner = 0.5f + Offset(0.5f);
        return Draw({corners});
    }

private:
    float Within(float most) { return _random.Range(-most, most); }
    // Braces evaluate from left to right, so x is always drawn before y. Parentheses would leave
    // that order to the compiler, and a seed could then give different drawings.
    Vec2 Offset(float most) { return {Within(most), Within(most)}; }

    Stroke Trace(Stroke corners) {
        // Has to be asked before the corners are shaken, which would pull the two ends apart.
        const bool isLoop = glm::distance(corners.front(), corners.back()) < 0.01f;
        if (_random.Value() < 0.5f) std::ranges::reverse(corners);
        // A figure with many corners is a sampled curve, and a large error at each sample would
        // make it jagged instead of misplaced.
        const float aim = corners.size() < 12 ? 0.07f : 0.015f;
        for (Vec2& corner : corners) corner += Offset(aim);
        if (isLoop) corners.back() = corners.front();

        Stroke path;
        const float pace = _random.Range(0.015f, 0.06f);
        for (size_t i = 1; i < corners.size(); ++i) {
            // Dividing by the length makes the spacing independent of it: a spacing of 0.03 on a
            // side of 0.5 gives steps of 0.06, or 17 points. Two corners in one place give an
            // infinite step and a single point.
            const float step = pace * _random.Range(0.6f, 1.5f) / glm::distance(corners[i - 1], corners[i]);
            for (float t = 0; t < 1; t += step) path.push_back(Lerp(corners[i - 1], corners[i], t));
        }
        path.push_back(corners.back());
        if (isLoop) path = AroundFromAnywhere(path);
        return Hooked(Rounded(path));
    }

    Stroke AroundFromAnywhere(const Stroke& loop) {
        const int count = static_cast<int>(loop.size()), start = _random.Range(0, count);
        // Below 1 the loop stays open, above 1 it runs over its own start. Of 100 points, 105 from
        // start 40 are 40 to 99 and then 0 to 44.
        Stroke path(static_cast<size_t>(count * _random.Range(0.92f, 1.12f)));
        for (size_t i = 0; i < path.size(); ++i) path[i] = loop[(start + i) % count];
        return path;
    }

    Stroke Rounded(Stroke path) {
        const float lag = _random.Range(0.0f, 0.6f);
        Vec2 drift(0);
        for (size_t i = 1; i < path.size(); ++i) {
            drift = 0.95f * drift + Offset(0.008f);
            // The previous point is already smoothed, so the lag carries on along the line and
            // cuts corners; the loop must run forwards.
            path[i] = Lerp(path[i] + drift, path[i - 1], lag);
        }
        return path;
    }

    Stroke Hooked(Stroke path) {
        if (_random.Value() < 0.4f) path.insert(path.begin(), path.front() + Offset(0.12f));
        if (_random.Value() < 0.4f) path.push_back(path.back() + Offset(0.12f));
        return path;
    }

    RandomSource _random;
};

}  // namespace Velmora::Engine
