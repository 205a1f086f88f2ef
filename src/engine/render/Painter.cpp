/*
 * Collects quads, strips and ribbons as vertices and indices, then uploads them together and draws
 * them run by run in the order painted. `Begin` has to come first and `Finish` last: the shot is
 * kept by pointer for the camera's axes, culling and the final draw, so it must live until then.
 * Quads and ribbons both end up as strips.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {

void Painter::Begin(const Shot& shot) {
    _shot = &shot;
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    SetStyle(0, false);
}

void Painter::SetStyle(float additive, bool onTop) {
    // The fraction is dropped: 0.5 is stored as 127.
    _additive = static_cast<std::uint8_t>(Clamp01(additive) * 255);
    _onTop = onTop;
}

void Painter::Finish() {
    _batch.Set(_vertices, _indices);
    // What is painted is tested against the world's depth but leaves none of its own, so painted
    // things do not cut one another. Both settings are put back after the last run.
    glDepthMask(false);
    for (const Run& run : _runs) {
        glDepthFunc(run.onTop ? GL_ALWAYS : GL_LEQUAL);
        _batch.Draw(run.call, _shot->toClip);
    }
    glDepthFunc(GL_LEQUAL);
    glDepthMask(true);
}

Vec3 Painter::Right() const {
    return _shot->rotation * kRight;
}

Vec3 Painter::Up() const {
    return _shot->rotation * kUp;
}

Vec3 Painter::ToEye(Vec3 point) const {
    // With `eye.w` at 1 this is eye minus point; at 0 the point drops out and every point gets the
    // same direction.
    return Normalized(Vec3(_shot->eye) - point * _shot->eye.w);
}

Color Painter::Daylight() const {
    const Environment& environment = _shot->environment;
    return (Lerp(environment.skyLight, environment.sunlight, 0.7f) * environment.intensity).WithAlpha(1);
}

float Painter::LampStrength() const {
    return _shot->environment.LampStrength();
}

Painter::Run& Painter::RunFor(const Sprite* sprite) {
    const Texture* const texture = sprite ? &Texture::PageOf(*sprite) : nullptr;
    // Plain colour fits a run of any texture, and a run without a texture takes the first that
    // comes. Plain, A, plain, B in one style thus makes two runs. Only the last run is tried,
    // since joining an earlier one would change the painting order.
    const auto fits = [&](const Run& run) {
        return run.onTop == _onTop && (!texture || !run.call.texture || run.call.texture == texture);
    };
    if (_runs.empty() || !fits(_runs.back())) _runs.push_back({{.firstIndex = _indices.size()}, _onTop});
    if (texture) _runs.back().call.texture = texture;
    return _runs.back();
}

void Painter::Quad(const Sprite* sprite, Vec3 centre, Vec3 right, Vec3 up, Color color) {
    // Half the size of the upright box around the quad, however it is turned.
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    if (color.a <= 0 || !_shot->frustum.Touches({centre - reach, centre + reach})) return;
    const Rung rungs[] = {{centre - right + up, centre - right - up, color, 0},
                          {centre + right + up, centre + right - up, color, 1}};
    Strip(sprite, rungs);
}

void Painter::Strip(const Sprite* sprite, std::span<const Rung> rungs) {
    if (rungs.size() < 2) return;
    Run& run = RunFor(sprite);
    const Rect area = sprite ? sprite->area : Rect();
    FlatVertex vertex{.texture = sprite ? std::uint8_t{0} : FlatVertex::kUntextured, .additive = _additive};
    for (const Rung& rung : rungs) {
        const auto top = static_cast<std::uint32_t>(_vertices.size());
        vertex.color = rung.color.Packed();
        for (const auto& [position, v] : {std::pair(rung.top, area.min.y), std::pair(rung.bottom, area.max.y)}) {
            vertex.position = position;
            vertex.uv = {Lerp(area.min.x, area.max.x, rung.u), v};
            _vertices.push_back(vertex);
        }
        // Each rung after the first is joined to the one before: for the second rung of the first
        // strip, `top` is 2 and the triangles are (0, 2, 1) and (1, 2, 3).
        if (&rung != rungs.data()) _indices.insert(_indices.end(), {top - 2, top, top - 1, top - 1, top, top + 1});
    }
    // Counted from the run's start, as the run may already hold earlier strips.
    run.call.indexCount = _indices.size() - run.call.firstIndex;
}

void Painter::Ribbon(const Sprite* sprite, std::span<const Knot> knots, bool isFlat) {
    std::vector<Rung> rungs;
    for (size_t i = 0; i < knots.size(); ++i) {
        const auto& [position, width, color, u] = knots[i];
        const Vec3 in = Normalized(position - knots[i > 0 ? i - 1 : i].position);
        const Vec3 out = Normalized(knots[std::min(i + 1, knots.size() - 1)].position - position);
        // Adding the ways in and out sets the edge midway at a bend. An end knot stands in for its
        // missing neighbour, so that difference is zero there.
        const Vec3 side = Normalized(glm::cross(in + out, isFlat ? kUp : ToEye(position))) * (width / 2);
        rungs.push_back({position + side, position - side, color, u});
    }
    Strip(sprite, rungs);
}

}  // namespace Velmora::Engine
