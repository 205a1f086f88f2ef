#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// A smooth path for a camera, through points given in its object's space. Path position n is the nth point, from 0.
class DollyTrack final : public Component {
public:
    /// In the world. Positions beyond the ends give the ends.
    Vec3 PointAt(float pathPosition) const;
    float LastPosition() const { return static_cast<float>(points.size()) - (end ? 0 : 1); }

    VELMORA_FIELDS(points, end)
    void OnRead(const Json& json) const;

    std::vector<Vec3> points;
    /// If set, one more point: where this object is. So tracks that lie in different spaces can meet.
    Ref<Object> end;
};

}  // namespace Velmora::Engine
