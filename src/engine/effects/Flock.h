#pragma once

#include "engine/core/Color.h"
#include "engine/render/Visual.h"

namespace Velmora::Engine {

/// Distant birds that wheel about its object, flapping and gliding by turns.
class Flock final : public Visual {
public:
    void Paint(Painter& painter) const override;

    VELMORA_FIELDS_WITH(Visual, _count, _radius, _speed, _wingspan, _color, _wingtips)

private:
    void PaintBird(Painter& painter, Vec3 place, Vec3 heading, float lift) const;

    int _count = 5;
    float _radius = 10;
    float _speed = 3.5f;
    float _wingspan = 1.5f;
    Color _color = kWhite;
    Color _wingtips{0.25f, 0.27f, 0.36f};
};

}  // namespace Velmora::Engine
