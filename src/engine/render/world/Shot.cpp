/*
 * Gathers what the passes share while a frame is drawn: the projection, the frustum, the lamps and
 * the light of the surroundings. The constructor works these out from the camera, `LampsReaching`
 * and `Lamps` then narrow the lamps down for one box, and `Light` hands the shared values to a
 * program. `lamps` holds two vectors for each lamp, so loops over it step by two and bit i / 2
 * stands for the pair at i.
 */
#include "engine/render/world/Shot.h"

#include "engine/camera/Camera.h"
#include "engine/core/Sort.h"
#include "engine/platform/Time.h"
#include "engine/render/PointLight.h"
#include "engine/render/gl/Program.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {
namespace {

Mat4 EndlessProjection(const Camera& camera) {
    Mat4 projection = camera.ProjectionMatrix();
    if (!camera.orthographic) {
        // Depth becomes 1 - 1e-6 - 2 * near / distance: about -1 at the near plane and just under
        // 1 however far away, so nothing is cut off for its distance.
        projection[2][2] = 1 - 1e-6f;
        projection[3][2] = -2 * camera.lens.near;
    }
    return projection;
}

std::vector<Vec4> ChooseLamps(const Shot& shot) {
    std::vector<const PointLight*> lights;
    LiveSet<PointLight>::ForEach([&](const PointLight& light) {
        const Vec3 place = light.Owner().Position();
        if (light.intensity > 0 && shot.layers.Has(light.Owner().Layer()) &&
            shot.frustum.Touches({place - light.range, place + light.range}))
            lights.push_back(&light);
    });
    // Sorts by how near a light's reach comes, not its centre: one 30 away with a range of 25 goes
    // before one 10 away with a range of 2.
    SortBy(lights, [&](const PointLight* light) {
        return glm::distance(light->Owner().Position(), shot.position) - light->range;
    });
    lights.resize(std::min(lights.size(), kMostLamps));
    std::vector<Vec4> lamps;
    for (const PointLight* light : lights) {
        lamps.emplace_back(light->Owner().Position(), 1 / (light->range * light->range));
        lamps.push_back(light->color.Rgba() * light->Brightness() * shot.environment.LampStrength());
    }
    return lamps;
}

}  // namespace

// A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the last row
// plus or minus another. GLM stores columns, hence the transpose. The planes are not normalised,
// as only the sign of a distance is used.
Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

// Tests the corner furthest along each plane's normal. A box is refused only if it lies wholly
// behind one plane, so one just outside a corner of the frustum may still pass.
bool Frustum::Touches(const Bounds& bounds) const {
    const Vec4 centre(bounds.Centre(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(
        _planes, [&](Vec4 plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

// A plane's product with `world * p` equals that of the transposed matrix times the plane with
// `p`, so no inverse is needed.
Frustum Frustum::Within(const Mat4& world) const {
    Frustum within = *this;
    const Mat4 turned = glm::transpose(world);
    for (Vec4& plane : within._planes) plane = turned * plane;
    return within;
}

Shot::Shot(const Camera& camera, const Environment& environment)
    : environment(environment),
      layers(camera.layers),
      position(camera.Owner().Position()),
      rotation(camera.Owner().Rotation()),
      eye(camera.orthographic ? Vec4(rotation * -kForward, 0) : Vec4(position, 1)),
      toClip(EndlessProjection(camera) * camera.ViewMatrix()),
      frustum(camera.ProjectionMatrix() * camera.ViewMatrix()) {
    // Chosen last, because the choice reads the layers, position, frustum and environment of this
    // shot.
    lamps = ChooseLamps(*this);
}

LampSet Shot::LampsReaching(const Bounds& box) const {
    LampSet reaching = 0;
    for (size_t i = 0; i < lamps.size(); i += 2) {
        const Vec3 place(lamps[i]);
        // The gap from the lamp to the box along each axis, 0 where the lamp is level with it. A
        // gap of 3 at a range of 5 gives 9 * 0.04 = 0.36, so the lamp reaches; at 5 it gives 1 and
        // does not.
        const Vec3 outside = glm::max(glm::max(box.min - place, place - box.max), Vec3(0));
        // Its light fades to nothing at its range, where the distance squared times `w` reaches 1.
        if (glm::dot(outside, outside) * lamps[i].w < 1) reaching |= static_cast<LampSet>(1u << (i / 2));
    }
    return reaching;
}

std::span<const Vec4> Shot::Lamps(LampSet chosen, std::vector<Vec4>& scratch) const {
    // The span returned looks into `scratch`, so it holds only until that is changed. Three chosen
    // lamps fill 6 vectors, more than the 4 of the small set, and are padded to 12.
    scratch.clear();
    for (size_t i = 0; i < lamps.size(); i += 2)
        if (chosen & (1u << (i / 2))) scratch.insert(scratch.end(), {lamps[i], lamps[i + 1]});
    if (scratch.empty()) return scratch;
    // A lamp of no colour adds nothing, wherever it is.
    scratch.resize(2 * (scratch.size() <= 2 * kFewLamps ? kFewLamps : kMostLamps), Vec4(0));
    return scratch;
}

void Shot::Light(Program& program) const {
    const Environment& air = environment;
    program.Set("uToClip", toClip);
    program.Set("uEye", eye);
    program.Set("uTime", SceneryTime());
    program.Set("uToSun", air.ToSun());
    program.Set("uSunlight", air.sunlight.Rgb() * air.intensity);
    program.Set("uSkyLight", air.skyLight.Rgb() * air.intensity);
    program.Set("uGroundLight", air.groundLight.Rgb() * air.intensity);
    program.Set("uHaze", Vec4(air.haze.Rgb(), air.hazeAmount));
    // The second number is 3 over the haze's length: from 50 to 350 it is 0.01. The lower bound
    // avoids a division by zero when start and end meet.
    program.Set("uHazeRange", Vec2(air.hazeStart, 3 / std::max(air.hazeEnd - air.hazeStart, 0.01f)));
    // Set by `ShadowMap::Prepare`, which therefore has to run before this for the shadows to be
    // passed on.
    if (!toShadow) return;
    program.Set("uToShadow", *toShadow);
    program.Set("uShadowMap", kShadowUnit);
}

float SceneryTime() {
    return static_cast<float>(std::fmod(Time::Now(), 3600));
}

float GlowPulse() {
    return static_cast<float>(0.5 + 0.5 * std::sin(Time::RealNow() * 3.5));
}

}  // namespace Velmora::Engine
