#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"

namespace Velmora::Engine {

/// Colours from 0 to 1. In content it is one colour, or a list whose entries are colours, evenly spread, or
/// [place, colour].
class Gradient {
public:
    Gradient() = default;
    /// Evenly spread.
    Gradient(const std::vector<Color>& colors);

    /// White if it has no colours.
    Color Evaluate(float place) const;

    void Read(const Json& json, const ReadContext& context);

private:
    struct Stop {
        float place;
        Color color;
    };

    void Append(Color color, size_t count);

    std::vector<Stop> _stops;
};

}  // namespace Velmora::Engine
