/*
 * Works out a lamp's wavering brightness from the scenery's time and paints its halo as a quad
 * facing the camera, with an opacity that follows that brightness.
 */
#include "engine/render/PointLight.h"

#include "engine/data/Content.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Shot.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

void PointLight::OnEnable() {
    Visual::OnEnable();
    LiveSet<PointLight>::Join(this);
    // Taken from the place, so that lamps standing apart need not waver in step.
    _phase = glm::dot(Owner().Position(), Vec3(1.3f, 2.1f, 3.7f));
}

void PointLight::OnDisable() {
    Visual::OnDisable();
    LiveSet<PointLight>::Leave(this);
}

float PointLight::Brightness() const {
    const float time = SceneryTime() + _phase;
    // Three sines sum to within -3 and 3, so this stays within 0 and 1. A flicker of 0.4 keeps at
    // least 0.6 of the intensity.
    const float waver = (std::sin(time * 7) + std::sin(time * 13) + std::sin(time * 23)) / 6 + 0.5f;
    return intensity * (1 - flicker * waver);
}

void PointLight::Paint(Painter& painter) const {
    if (halo <= 0) return;
    // Nearer the camera than the lamp, so that the wall behind it does not cut the glow.
    const Vec3 centre = Owner().Position() + painter.ToEye(Owner().Position()) * (halo * 0.3f);
    painter.Quad(&Resource<Sprite>("effects/Dot"), centre, painter.Right() * (halo / 2), painter.Up() * (halo / 2),
                 color.WithAlpha(Clamp01(Brightness() * painter.LampStrength() * 0.4f)));
}

}  // namespace Velmora::Engine
