#include "engine/render/world/SkyPass.h"

#include "engine/render/world/Patterns.h"
#include "engine/render/world/Shaders.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {
namespace {

struct DomeVertex {
    Vec3 direction;
    Vec2 uv;
};

constexpr Attribute kLayout[] = {{Attribute::Type::Float, 3, offsetof(DomeVertex, direction)},
                                 {Attribute::Type::Float, 2, offsetof(DomeVertex, uv)}};
/// Close together near the horizon, where the colour changes fastest. The ring just below it bounds what a sea at a
/// usual height hides.
constexpr float kRingHeights[] = {-90, -30, -1, 0, 1, 2, 3.5f, 5, 7, 10, 14, 19, 25, 31, 38, 52, 70, 90};
constexpr int kColumns = 48;
constexpr float kCloudBandDegrees = 38;
constexpr float kCloudBandRepeats = 3;

}  // namespace

SkyPass::SkyPass() : _clouds(PaintClouds(), {.repeats = true, .premultiplied = false}) {
    std::vector<DomeVertex> vertices;
    for (const float height : kRingHeights) {
        for (int column = 0; column <= kColumns; ++column) {
            const float turn = static_cast<float>(column) / kColumns;
            vertices.push_back(
                {FromEuler({-height, turn * 360, 0}) * kForward,
                 {turn * kCloudBandRepeats, std::clamp(1 - height / kCloudBandDegrees, 0.002f, 0.998f)}});
        }
    }
    _dome.SetVertices(vertices, kLayout);
    _dome.SetIndices(GridIndices(kColumns + 1, std::size(kRingHeights)));
}

void SkyPass::Draw(const Shot& shot, float hiddenBelow) const {
    const Environment& sky = shot.environment;
    Program& program = Program::Use(kSkyShader);
    shot.Light(program);
    program.Set("uHorizon", sky.horizon.Rgb());
    program.Set("uLowSky", sky.lowSky.Rgb());
    program.Set("uZenith", sky.zenith.Rgb());
    program.Set("uSunGlow", sky.sunGlow.Rgb());
    program.Set("uCloudLight", sky.cloudLight.Rgb());
    program.Set("uCloudShade", sky.cloudShade.Rgb());
    program.Set("uCover", Vec2(sky.clouds, sky.stars));
    _clouds.Bind(0);
    // The bands wholly below what the sea hides would only be found behind it, pixel by pixel, and without a GPU that
    // costs as much as a fifth of the sky.
    size_t lowest = 0;
    while (lowest + 1 < std::size(kRingHeights) && kRingHeights[lowest + 1] <= -hiddenBelow) ++lowest;
    const size_t perBand = kColumns * 6;
    _dome.Draw(lowest * perBand, (std::size(kRingHeights) - 1 - lowest) * perBand);
}

}  // namespace Velmora::Engine
