#pragma once

#include <optional>
#include <string>

#include "engine/gesture/Reading.h"

namespace Velmora::Engine {

struct GestureMatch {
    std::string id;
    /// From 0, only just accepted, to 1, a perfect copy.
    float score = 0;
};

/// Tells which of its patterns a drawing is meant to be, whatever its size, place, speed and direction.
/// Which way up a pattern stands matters: a caret is not a vee.
class GestureMatcher {
public:
    /// An id may have several patterns. Throws an `Error` for one with no extent.
    void Add(std::string id, const std::vector<Stroke>& lines);
    void Clear() { _patterns.clear(); }

    /// `drawing` is in pixels, with y running the same way as in the patterns.
    /// Nothing for a dot, a scribble or a shape that is none of the patterns.
    std::optional<GestureMatch> Match(const std::vector<Stroke>& drawing) const;

private:
    struct Pattern {
        std::string id;
        size_t strokeCount;
        std::vector<Reading> readings;
        /// The greatest unlikeness that still counts as this pattern.
        float tolerance;
    };

    std::vector<Pattern> _patterns;
};

}  // namespace Velmora::Engine
