#pragma once

#include "engine/data/Asset.h"
#include "engine/gesture/Stroke.h"

namespace Velmora::Engine {

/// A figure to draw, in any units, with y up. Its corners are enough; a curve needs a point every 30 degrees or so.
class GesturePattern final : public Asset {
public:
    /// Its lines, as large as fits the area without changing their shape.
    std::vector<Stroke> FittedInto(const Rect& area) const;

    std::string id;
    std::vector<Stroke> lines;

    VELMORA_FIELDS(id, lines)
    void OnRead(const Json& json) const;
};

}  // namespace Velmora::Engine
