/*
 * Makes a landscape as one sheet of triangles over a closed outline. Relief reads the order once
 * and then tells, for any place, whether the land reaches it and how high it lies. MakeTerrain
 * lays a jittered grid over Relief's extent, drops triangles whose corners are all off the land
 * and lifts the corners of the rest. A place is an (x, z) pair, so its y is the world's z.
 */
#include "bake/models/Shapes.h"

namespace Velmora::Bake {
namespace {

/// The height of the land at any place.
class Relief {
public:
    explicit Relief(const ShapeOrder& order)
        : _profile(ReadList<Vec2>(order.node.Require("profile"), 2)),
          _hills(order.node.Get("hills", std::vector<Vec4>())),
          _flats(order.node.Get("flats", std::vector<std::array<float, 6>>())),
          _bumps(order.node.Get("bumps", Vec2(0, 1))),
          _ragged(order.node.Get("ragged", Vec2(0, 1))),
          _layer(order.node.scope.random.Range(0.0f, 100.0f)) {
        for (const Vec3 point : ReadPath(order.node, order.value, true)) _outline.emplace_back(point);
    }

    /// The outline's box, widened to where the profile starts.
    Rect Extent() const {
        Bounds bounds;
        for (const Vec2 point : _outline) bounds.Include({point, 0});
        // Land reaches out to a negative first profile distance, and the ragged noise can move it
        // further. A profile starting at -5 with a ragged amount of 1 widens the box by 6.
        const float margin = std::max(-_profile[0].x, 0.0f) + _ragged.x;
        return {Vec2(bounds.min) - margin, Vec2(bounds.max) + margin};
    }

    bool Covers(Vec2 place) const { return Inland(place) >= _profile[0].x; }

    float HeightAt(Vec2 place) const {
        const float inland = Inland(place);
        float height = _profile[0].y;
        // Adds up the rise of the profile steps passed so far, which needs ascending distances and
        // an InverseLerp held to 0..1. With (-2, -1), (0, 0), (4, 3), a place 1 inland gets -1 + 1
        // + 0.75 = 0.75.
        for (size_t i = 1; i < _profile.size(); ++i)
            height += (_profile[i].y - _profile[i - 1].y) * InverseLerp(_profile[i - 1].x, _profile[i].x, inland);
        // Hills and bumps die away toward the outline, so that the coast stays where it was drawn.
        height += Swell(place) * glm::smoothstep(0.0f, std::max(_profile.back().x, 1e-3f), inland);
        // Flats come after the swell so that hills don't disturb them, and where two overlap the
        // later one wins. `away` is 0 inside the rectangle, which gives exactly `level`.
        for (const auto [x, z, width, depth, level, blend] : _flats) {
            const float away = glm::length(glm::max(glm::abs(place - Vec2(x, z)) - Vec2(width, depth) / 2.0f, 0.0f));
            height = glm::mix(level, height, glm::smoothstep(0.0f, std::max(blend, 1e-3f), away));
        }
        return height;
    }

private:
    float Inland(Vec2 place) const {
        // The 7 takes this noise from a different layer than the bumps use.
        return DistanceInside(_outline, place) + _ragged.x * Noise({place / _ragged.y, _layer + 7});
    }

    float Swell(Vec2 place) const {
        float swell = _bumps.x * (Noise({place / _bumps.y, _layer}) + 0.5f * Noise({place * 2.3f / _bumps.y, _layer}));
        for (const Vec4 hill : _hills)
            swell += hill.w * (1 - glm::smoothstep(0.0f, hill.z, glm::distance(place, Vec2(hill))));
        return swell;
    }

    std::vector<Vec2> _outline;
    /// (distance inland, height)
    std::vector<Vec2> _profile;
    /// (x, z, radius, height)
    std::vector<Vec4> _hills;
    std::vector<std::array<float, 6>> _flats;
    /// Each (amount, wavelength).
    Vec2 _bumps, _ragged;
    float _layer;
};

}  // namespace

Faces MakeTerrain(const ShapeOrder& order) {
    const Relief relief(order);
    const Rect extent = relief.Extent();
    const float cell = order.node.Get("cell", std::max(extent.Size().x, extent.Size().y) / 24);
    // At 100 by 100, a cell of 0.25 means 160000 cells and fails, while 0.5 means 40000 and
    // passes.
    if (cell <= 0 || extent.Size().x * extent.Size().y > 1e5f * cell * cell) order.value.Fail("the cell is too small");

    // Every other row is shifted by half a cell, which makes triangles of even shape.
    const auto placeAt = [&](int column, int row) {
        const Vec2 place = extent.min + Vec2(column - 0.5f * (row % 2), row * 0.87f) * cell;
        // The jitter depends on column and row alone, so triangles that share a corner agree on
        // its place and no cracks open.
        return place + Vec2(RandomAt(Vec3(column, row, 0), 0)) * cell * 0.2f;
    };
    Faces faces;
    const auto addTriangle = [&](std::array<Vec2, 3> places) {
        if (std::ranges::none_of(places, [&](Vec2 place) { return relief.Covers(place); })) return;
        std::vector<Corner> corners;
        corners.reserve(places.size());
        for (const Vec2 place : places)
            corners.push_back({{place.x, relief.HeightAt(place), place.y}, place, order.color});
        AddFace(faces, std::move(corners));
    };
    for (int row = 0; row * 0.87f * cell < extent.Size().y; ++row)
        for (int column = 0; (column - 0.5f) * cell < extent.Size().x; ++column) {
            // `odd` picks the neighbours that suit the row's shift, and both triangles wind the
            // same way, facing up.
            const int odd = row % 2;
            addTriangle({placeAt(column, row), placeAt(column + 1 - odd, row + 1), placeAt(column + 1, row)});
            addTriangle({placeAt(column + odd, row), placeAt(column, row + 1), placeAt(column + 1, row + 1)});
        }
    return faces;
}

}  // namespace Velmora::Bake
