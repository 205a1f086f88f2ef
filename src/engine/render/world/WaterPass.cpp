/*
 * Draws a sheet of water as a grid centred on the camera and tells how far below the horizon the
 * sheet begins to hide everything. The constructor builds the one grid that serves every sheet.
 * `Draw` brings the water's shore map up to date, sets the uniforms, binds the textures and draws,
 * then returns an angle in degrees of the kind that `SkyPass::Draw` takes, where 90 means that
 * nothing is hidden.
 */
#include "engine/render/world/WaterPass.h"

#include "engine/render/Water.h"
#include "engine/render/world/Patterns.h"
#include "engine/render/world/Shaders.h"
#include "engine/render/world/Shore.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {
namespace {

constexpr Attribute kLayout[] = {{Attribute::Type::Float, 2, 0}};
// Fine near the middle, which `Draw` puts at the camera, and coarse far out: 13 lines each way
// reach 6000 with only 144 cells.
constexpr float kGridLines[] = {-6000, -1200, -240, -70, -25, -8, 0, 8, 25, 70, 240, 1200, 6000};

void SetColors(Program& program, const Water& water, const Environment& environment) {
    // The colours are written as they look at midday, when this is about white.
    const Vec3 light = (environment.sunlight.Rgb() * 0.5f + environment.skyLight.Rgb() * 0.69f) * environment.intensity;
    program.Set("uDeep", water.deep.Rgb() * light);
    program.Set("uShallows", water.shallows.Rgb() * light);
    program.Set("uSand", water.sand.Rgb() * light);
    program.Set("uFoam", water.foam.Rgb() * light);
    // The reflection and the glints come from the sky's own colours, so they are not multiplied by
    // `light` as the water's are.
    program.Set("uMirrored", Lerp(environment.lowSky, environment.zenith, 0.25f).Rgb());
    program.Set("uGlints", Vec4(environment.sunGlow.Rgb() + 0.15f, water.glints));
}

}  // namespace

WaterPass::WaterPass() : _ripples(PaintRipples(), {.mipMapped = true, .repeats = true, .premultiplied = false}) {
    std::vector<Vec2> offsets;
    for (const float z : kGridLines)
        for (const float x : kGridLines) offsets.emplace_back(x, z);
    _sheet.SetVertices(offsets, kLayout);
    _sheet.SetIndices(GridIndices(std::size(kGridLines), std::size(kGridLines)));
}

float WaterPass::Draw(Water& water, const std::vector<Subject>& subjects, const Shot& shot) const {
    const Vec3 centre = water.Owner().Position(), half(water.size.x / 2, 0, water.size.y / 2);
    const Bounds extent{centre - half, centre + half};
    // The map is kept with the water and made on its first draw. It is refreshed before the
    // frustum test, so it keeps up even while the sheet is out of view.
    if (!water.shore) water.shore = std::make_shared<Shore>();
    water.shore->Refresh(water, subjects);
    if (!shot.frustum.Touches(extent)) return 90;

    // The variant follows the same condition by which `Light` sets the shadow uniforms, so the two
    // must stay in step.
    Program& program = Program::Use(kWaterShader, shot.toShadow ? "SHADOWED" : "");
    shot.Light(program);
    SetColors(program, water, shot.environment);
    program.Set("uCentre", Vec3(shot.position.x, centre.y, shot.position.z));
    program.Set("uExtent", Vec4(extent.min.x, extent.min.z, extent.max.x, extent.max.z));
    // The size is passed as its reciprocal, so that a place becomes 0 to 1 by a subtraction and a
    // multiplication: with a corner at 10 and a size of 40, 30 becomes 0.5.
    program.Set("uShoreArea", Vec4(water.shore->area.min, 1.0f / water.shore->area.Size()));
    program.Set("uScale", water.scale);
    // The same unit that the shore map is bound to below; the ripples take 0.
    program.Set("uShore", 1);
    _ripples.Bind(0);
    water.shore->map.Bind(1);
    _sheet.Draw();

    // From an eye above the sheet and inside it, every way down steeper than toward its nearest edge meets it.
    const Vec3 eye = shot.position;
    // An eye 10 above the water and 100 from its nearest edge gives about 5.7 degrees.
    const float height = eye.y - centre.y;
    const float reach =
        std::min({eye.x - extent.min.x, extent.max.x - eye.x, eye.z - extent.min.z, extent.max.z - eye.z});
    // An orthographic view has no single eye to measure from, and an eye below the sheet or
    // outside it can see past it, so nothing is taken as hidden.
    if (shot.eye.w == 0 || height <= 0 || reach <= 0) return 90;
    return glm::degrees(std::atan2(height, reach));
}

}  // namespace Velmora::Engine
