/*
 * Enabled environments enter and leave a live set by themselves, and the current one is picked
 * from it; the sun's direction and the lamps' strength follow from its fields.
 */
#include "engine/render/Environment.h"

#include "engine/scene/LiveSet.h"
#include "engine/scene/Stage.h"

namespace Velmora::Engine {

const Environment* Environment::Current() {
    const Environment* ofActiveScene = nullptr;
    const Environment* last = nullptr;
    LiveSet<Environment>::ForEach([&](const Environment& environment) {
        last = &environment;
        if (environment.Owner().IsInside(Global<Stage>().ActiveRoot())) ofActiveScene = last;
    });
    return ofActiveScene ? ofActiveScene : last;
}

Vec3 Environment::ToSun() const {
    return FromEuler({-sunHeight, sunBearing, 0}) * kForward;
}

float Environment::LampStrength() const {
    const float daylight = (sunlight.g + skyLight.g) * intensity;
    // With the default fields daylight is 1.08 + 0.64 = 1.72, about 0.95 of the way up, so lamps
    // keep about 0.26.
    return Lerp(1.0f, 0.22f, InverseLerp(1.15f, 1.75f, daylight));
}

void Environment::OnEnable() {
    LiveSet<Environment>::Join(this);
}

void Environment::OnDisable() {
    LiveSet<Environment>::Leave(this);
}

}  // namespace Velmora::Engine
