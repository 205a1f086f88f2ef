#pragma once

#include "engine/core/Color.h"
#include "engine/render/FlatBatch.h"

namespace Velmora::Engine {

class Sprite;
struct Shot;

/// Gathers a frame's unlit triangles in the world into as few draw calls as their order allows.
/// Wherever it takes a sprite, null is plain colour.
class Painter {
public:
    /// One cross-section of a strip. `u` runs along the sprite from 0 to 1; `top` is at the sprite's top.
    struct Rung {
        Vec3 top, bottom;
        Color color;
        float u = 0;
    };
    /// One point of a ribbon.
    struct Knot {
        Vec3 position;
        float width;
        Color color;
        float u = 0;
    };

    void Begin(const Shot& shot);
    /// Holds for what is painted next; see `Visual`.
    void SetStyle(float additive, bool onTop);
    void Finish();

    /// The camera's axes.
    Vec3 Right() const;
    Vec3 Up() const;
    /// The direction from a point to the camera.
    Vec3 ToEye(Vec3 point) const;
    /// The scene's light on something with no particular side, such as smoke.
    Color Daylight() const;
    float LampStrength() const;

    /// `right` and `up` lead from the centre to the edges. One that is out of view costs nothing.
    void Quad(const Sprite* sprite, Vec3 centre, Vec3 right, Vec3 up, Color color);
    void Strip(const Sprite* sprite, std::span<const Rung> rungs);
    /// A strip through points that faces the camera, or with `isFlat` the sky.
    void Ribbon(const Sprite* sprite, std::span<const Knot> knots, bool isFlat);

private:
    struct Run {
        FlatCall call;
        bool onTop = false;
    };

    Run& RunFor(const Sprite* sprite);

    const Shot* _shot = nullptr;
    std::uint8_t _additive = 0;
    bool _onTop = false;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    FlatBatch _batch;
};

}  // namespace Velmora::Engine
