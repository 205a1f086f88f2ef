#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// The light, air and sky of a scene. Without one, a scene is lit by these defaults and has no sky.
class Environment final : public Component {
public:
    /// The one enabled last in the active scene, else in any scene; null if there is none.
    static const Environment* Current();

    Vec3 ToSun() const;
    /// How much lamps count: fully at night, and little in sunshine, which they would bleach.
    float LampStrength() const;

    VELMORA_FIELDS(sunBearing, sunHeight, sunlight, skyLight, groundLight, rimLight, shadeTint, intensity, wash,
                   shadowDistance, haze, hazeStart, hazeEnd, hazeAmount, hasSky, horizon, lowSky, zenith, sunGlow,
                   cloudLight, cloudShade, clouds, stars, wind)

    /// Where the sun stands, in degrees: 0 is toward +z and 90 toward +x.
    float sunBearing = 235;
    float sunHeight = 42;
    /// What a white surface shows when it faces the sun, and in shade when it faces up or down.
    Color sunlight{1.16f, 1.08f, 0.93f};
    Color skyLight{0.6f, 0.64f, 0.78f};
    Color groundLight{0.66f, 0.54f, 0.52f};
    /// Added at the edges of characters.
    Color rimLight{0.42f, 0.36f, 0.26f};
    /// Added in shade, where blue light on yellow sand would otherwise make grey.
    Color shadeTint{0.06f, 0, 0.1f};
    /// Multiplies those five.
    float intensity = 1;
    /// How much of things' own colour is lost outside lamplight, as it is under the moon.
    float wash = 0;
    /// How far from the camera the sun casts shadows. The nearer, the crisper; 0 is none.
    float shadowDistance = 70;

    Color haze{0.6f, 0.8f, 0.95f};
    float hazeStart = 35;
    float hazeEnd = 380;
    /// How much of the farthest things it hides.
    float hazeAmount = 0.8f;

    /// Without a sky the camera's background is shown.
    bool hasSky = true;
    Color horizon{1, 0.91f, 0.74f};
    Color lowSky{0.6f, 0.84f, 0.95f};
    Color zenith{0.2f, 0.53f, 0.88f};
    Color sunGlow{1, 0.9f, 0.65f};
    Color cloudLight{1, 0.99f, 0.95f};
    Color cloudShade{0.7f, 0.78f, 0.92f};
    /// The opacity of each.
    float clouds = 1;
    float stars = 0;

    /// How far, in metres, it moves the freest tip of a leaf or a flag.
    Vec3 wind{0.16f, 0, 0.07f};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::Engine
