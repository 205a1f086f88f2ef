#pragma once

#include <array>
#include <span>

#include "engine/render/Environment.h"
#include "engine/scene/LayerMask.h"

namespace Velmora::Engine {

class Camera;
class Program;

/// The space that a projection takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);
    bool Touches(const Bounds& bounds) const;
    /// The same space in the terms of something that `world` places.
    Frustum Within(const Mat4& world) const;

private:
    std::array<Vec4, 6> _planes;
};

/// The most point lights that light a frame, the nearest ones.
inline constexpr size_t kMostLamps = 6;
/// The fewer lamps that a shader may take.
inline constexpr size_t kFewLamps = 2;
/// Some of a frame's lamps, one bit for each.
using LampSet = std::uint8_t;
static_assert(kMostLamps <= 8);

/// What every pass needs to know of the frame being drawn.
struct Shot {
    Shot(const Camera& camera, const Environment& environment);

    /// Sets the uniforms that the shaders of the world share.
    void Light(Program& program) const;

    const Environment& environment;
    LayerMask layers;
    Vec3 position;
    Quat rotation;
    /// The camera's place with a w of 1; for an orthographic one, the direction toward it with a w of 0.
    Vec4 eye;
    /// It has no far plane, so that the sea reaches the horizon; `frustum` has.
    Mat4 toClip;
    Frustum frustum;
    /// For each point light that counts, its place and 1 / range², then its colour.
    std::vector<Vec4> lamps;
    /// The lamps whose reach touches a box, as bits that number them in `lamps`.
    LampSet LampsReaching(const Bounds& box) const;
    /// Those lamps, as `lamps` gives them, followed by dark ones up to the number that a shader takes: two, or else
    /// six. A lamp adds nothing beyond its reach, and each one costs every vertex drawn, so a model is only lit by
    /// those that reach it. Empty if there are none.
    std::span<const Vec4> Lamps(LampSet chosen, std::vector<Vec4>& scratch) const;
    /// From the world to the shadow map, if there is one in this frame, and the metres that one of its texels spans.
    std::optional<Mat4> toShadow;
    float shadowTexel = 0;
};

/// The texture unit that holds the shadow map.
inline constexpr int kShadowUnit = 3;

/// Game time for things that only look as if they move. It starts again every hour, to stay precise as a `float`.
float SceneryTime();
/// The beat of all that glows, from 0 to 1.
float GlowPulse();

}  // namespace Velmora::Engine
