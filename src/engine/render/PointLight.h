#pragma once

#include "engine/core/Color.h"
#include "engine/render/Visual.h"

namespace Velmora::Engine {

/// A lamp or a fire. Only the few nearest the camera light the models; each shows its halo.
class PointLight final : public Visual {
public:
    PointLight() { additive = 1; }

    /// Its intensity at this moment, flicker included.
    float Brightness() const;
    void Paint(Painter& painter) const override;

    VELMORA_FIELDS_WITH(Visual, color, intensity, range, flicker, halo)

    Color color{1, 0.66f, 0.3f};
    float intensity = 1;
    float range = 6;
    /// The share of its light that wavers.
    float flicker = 0;
    /// The width in metres of the glow in the air about it.
    float halo = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _phase = 0;
};

}  // namespace Velmora::Engine
