/*
 * Builds thin shapes that have no inside: flat polygons, hanging cloth, folded leaves and surfaces
 * given by a formula. Cloth and formula surfaces each supply a function from (u, v) to a corner,
 * and `Sheet` turns it into a grid of faces. Leaves lay their faces out themselves, in pairs along
 * a spine.
 */
#include "bake/models/Shapes.h"

namespace Velmora::Bake {
namespace {

enum class Pinned { top, left, corners, edges };

/// A grid of faces over u and v, both from 0 to 1. With u to the right and v down, its front faces the viewer.
Faces Sheet(glm::ivec2 grid, const std::function<Corner(Vec2)>& cornerAt,
            const std::function<Color(int, int)>& colorOf) {
    // Each grid corner is worked out once and shared by the faces round it. They therefore meet
    // exactly, even if the function draws random numbers.
    std::vector<Corner> corners;
    for (int row = 0; row <= grid.y; ++row)
        for (int column = 0; column <= grid.x; ++column) corners.push_back(cornerAt(Vec2(column, row) / Vec2(grid)));
    Faces faces;
    for (int row = 0; row < grid.y; ++row)
        for (int column = 0; column < grid.x; ++column) {
            // A row holds one corner more than it has faces. In a grid 4 wide, the face in column
            // 1 of row 2 has its top left at 2 * 5 + 1 = 11 and its bottom left at 16.
            const size_t top = row * (grid.x + 1) + column, bottom = top + grid.x + 1;
            Face face{{corners[top], corners[top + 1], corners[bottom + 1], corners[bottom]}};
            face.Fill(colorOf(column, row));
            AddFace(faces, std::move(face.corners));
        }
    return faces;
}

glm::ivec2 ReadGrid(Node& node) {
    // At least one cell each way, as `Sheet` divides by the grid.
    return glm::max(glm::round(node.Get("grid", Vec2(4))), Vec2(1));
}

/// Top left, top right, bottom right, bottom left.
std::array<Vec3, 4> ReadClothCorners(const Json& value) {
    // Two elements are a width and a height, and the cloth then hangs from the origin: [2, 3] runs
    // from (-1, 0, 0) down to (1, -3, 0).
    if (value.Elements().size() != 2) return FromJson<std::array<Vec3, 4>>(value);
    const Vec2 size = FromJson<Vec2>(value);
    return {{{-size.x / 2, 0, 0}, {size.x / 2, 0, 0}, {size.x / 2, -size.y, 0}, {-size.x / 2, -size.y, 0}}};
}

/// How freely a place on a cloth moves, from 0 to 1.
float Freedom(Pinned pinned, Vec2 uv) {
    // 0 at both ends and 1 in the middle, separately for u and v.
    const Vec2 arch = 4.0f * uv * (1.0f - uv);
    switch (pinned) {
        case Pinned::top: return uv.y;
        case Pinned::left: return uv.x;
        // The whole top edge stays still, while the middle of the bottom edge gets 0.4 and the
        // centre of the cloth 0.9.
        case Pinned::corners: return 0.6f * arch.y + 0.4f * arch.x * uv.y * (2 - uv.y);
        case Pinned::edges: return arch.x * arch.y;
    }
}

}  // namespace

Faces MakePolygon(const ShapeOrder& order) {
    std::vector<Corner> corners;
    for (const Vec3 point : ReadPath(order.node, order.value, true))
        corners.push_back({.position = point, .color = order.color});
    Faces faces;
    AddPolygon(faces, corners);
    return faces;
}

Faces MakeCloth(const ShapeOrder& order) {
    Node& node = order.node;
    const std::array<Vec3, 4> corners = ReadClothCorners(order.value);
    const Vec3 normal = Face{{{corners[0]}, {corners[1]}, {corners[2]}, {corners[3]}}}.Normal();
    const Pinned pinned = node.Get("pinned", Pinned::corners);
    const float belly = node.Get("belly", 0.0f), hem = node.Get("hem", 0.0f);
    const Vec2 ripple = node.Get("ripple", Vec2(0));
    const Vec4 patch = node.Get("patch", Vec4(0, 0, 1, 1));
    const std::vector<Color> colors = order.Colors();
    const auto cornerAt = [&](Vec2 uv) {
        // The grid covers only the patch, but the form is worked out from the place on the whole
        // cloth. Nodes with the same corners and settings but neighbouring patches thus continue
        // each other.
        const Vec2 at = glm::mix(Vec2(patch.x, patch.y), Vec2(patch.z, patch.w), uv);
        const Vec3 top = Lerp(corners[0], corners[1], at.x), bottom = Lerp(corners[3], corners[2], at.x);
        // `ripple` holds the height of the waves and their number across the width. The share of v
        // makes them run aslant.
        const float freedom = Freedom(pinned, at), wave = std::sin((at.x + 0.2f * at.y) * ripple.y * 2 * kPi);
        // Draws the bottom edge up into an arch. The middle of that edge rises by the full `hem`,
        // a point halfway down by a quarter of it, and the sides and the top not at all. Unlike
        // belly and ripple, this does not depend on the freedom.
        const Vec3 lift = Normalized(top - bottom) * hem * 4.0f * at.x * (1 - at.x) * at.y * at.y;
        return Corner{Lerp(top, bottom, at.y) + lift + normal * freedom * (belly + ripple.x * wave), uv, {}, freedom};
    };
    return Sheet(ReadGrid(node), cornerAt, [&](int column, int) { return colors[column % colors.size()]; });
}

Faces MakeLeaf(const ShapeOrder& order) {
    const std::vector<Vec3> spine = ReadPath(order.node, order.value);
    const std::vector<float> widths = ReadList<float>(order.node.Require("width"), 1);
    const float fold = order.node.Get("fold", 0.3f), notch = order.node.Get("notch", 0.0f);
    // Level and square to the line from base to tip. A spine that ends straight above or below its
    // start has no such direction, so it takes `kRight`.
    const Vec3 level = Normalized(glm::cross(kUp, spine.back() - spine[0])), across = level == Vec3(0) ? kRight : level;
    const float last = spine.size() - 1;
    // `place` counts points of the spine, and `side` goes from -1 through 0 at the midrib to 1.
    // With a width of 0.2 and a fold of 0.3, the edges lie 0.1 out and 0.03 below the midrib.
    const auto cornerAt = [&](float place, float side) {
        const float t = place / last, reach = Sample(widths, t) / 2;
        const Vec3 up = Normalized(glm::cross(Sample(spine, t + 0.05f) - Sample(spine, t - 0.05f), across));
        const Color color = Brightened(order.color, 0.8f + 0.25f * t + 0.12f * std::abs(side));
        return Corner{
            Sample(spine, t) + (across * side - up * fold * std::abs(side)) * reach, {0.5f + side / 2, t}, color, t};
    };
    Faces faces;
    for (float i = 0; i < last; ++i)
        for (const float side : {-1.0f, 1.0f}) {
            // Only the corner nearer the base is drawn in by `notch`, so each segment widens
            // toward the tip and the edge becomes a saw.
            std::vector corners{cornerAt(i, 0), cornerAt(i + 1, 0), cornerAt(i + 1, side),
                                cornerAt(i, side * (1 - notch))};
            // The left half mirrors the right, so its corners must be turned round to face the
            // same way.
            if (side < 0) std::ranges::reverse(corners);
            AddFace(faces, std::move(corners));
        }
    return faces;
}

Faces MakeSurface(const ShapeOrder& order) {
    // A scope of its own keeps `u` and `v` from overwriting names in the node's scope.
    Scope scope(order.node.scope, 0);
    const auto cornerAt = [&](Vec2 uv) {
        scope.Set("u", uv.x);
        scope.Set("v", uv.y);
        return Corner{FromJson<Vec3>(scope.Evaluate(order.value)), uv};
    };
    const std::vector<Color> colors = order.Colors();
    return Sheet(ReadGrid(order.node), cornerAt, [&](int, int row) { return colors[row % colors.size()]; });
}

}  // namespace Velmora::Bake
