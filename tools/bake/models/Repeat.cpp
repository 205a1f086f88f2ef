/*
 * Turns a `repeat` into copies, each a placement matrix plus the names its formulas may use. The
 * copies are numbered first, because later steps need their count and `t`. Then `around`, `along`,
 * `scatter`, `step` and `centred` apply in that fixed order, whatever the order of the keys. Each
 * multiplies on the left, so it acts in the node's frame and is not turned by the steps before it;
 * only `turn` replaces the placement outright.
 */
#include "bake/models/Repeat.h"

#include "bake/models/Shapes.h"

namespace Velmora::Bake {
namespace {

constexpr int kMaxCopies = 20000;

std::vector<Copy> NumberedCopies(const Json& repeat, float wanted, const std::string& indexName) {
    const int count = std::max(RoundHalfEven(wanted), 0);
    // Checked before the vector is made, so an absurd count costs no memory.
    if (count > kMaxCopies) repeat.Fail("too many copies");
    std::vector<Copy> copies(count);
    // Five copies get a `t` of 0, 0.25, 0.5, 0.75 and 1. A lone copy gets 0.5, as there is no gap
    // to divide by.
    for (int i = 0; i < count; ++i)
        copies[i].names = {{indexName, i}, {"n", count}, {"t", count > 1 ? i / (count - 1.0f) : 0.5f}};
    return copies;
}

void Shift(Copy& copy, Vec3 offset) {
    copy.placement = glm::translate(Mat4(1), offset) * copy.placement;
}

// x runs fastest, then y, then z: in a grid of 3 by 2 by 2, copy 7 is in cell (1, 0, 1). A side of
// 0 makes no copies, so the divisions are not reached.
void PlaceOnGrid(std::vector<Copy>& copies, glm::ivec3 grid, Vec3 step) {
    for (int i = 0; i < std::ssize(copies); ++i) {
        const glm::ivec3 cell(i % grid.x, i / grid.x % grid.y, i / (grid.x * grid.y));
        copies[i].names.insert({{"ix", cell.x}, {"iy", cell.y}, {"iz", cell.z}});
        Shift(copies[i], step * Vec3(cell));
    }
}

void PlaceAround(std::vector<Copy>& copies, int axis, float arc) {
    // A full circle has as many gaps as copies, or the last would land on the first. A shorter arc
    // has one gap fewer, so that both its ends are filled: four copies stand 90 degrees apart over
    // 360, but 30 apart over 90.
    const float step = arc / std::max<float>(copies.size() - (std::abs(arc) < 360), 1);
    for (size_t i = 0; i < copies.size(); ++i)
        copies[i].placement = glm::mat4_cast(AngleAxis(step * i, glm::mat3(1)[axis])) * copies[i].placement;
}

/// At even distances from end to end.
void PlaceAlong(std::vector<Copy>& copies, const std::vector<Vec3>& path, bool turn) {
    std::vector<float> distances{0};
    for (size_t i = 1; i < path.size(); ++i)
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
    for (Copy& copy : copies) {
        const float distance = copy.names["t"].Float() * distances.back();
        // The search leaves out both ends, which keeps `to` between 1 and the last point for a
        // path of at least two. With distances 0, 2 and 6, a `t` of 0.5 gives 3, so `to` is 2 and
        // the copy stands a quarter of the way along the second segment.
        const size_t to = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
        const Vec3 along = path[to] - path[to - 1];
        if (turn) copy.placement = glm::mat4_cast(AngleAxis(glm::degrees(std::atan2(-along.z, along.x)), kUp));
        Shift(copy, Lerp(path[to - 1], path[to], InverseLerp(distances[to - 1], distances[to], distance)));
    }
}

/// A list of points, or the radii of an ellipse.
std::vector<Vec2> ReadArea(const Json& area) {
    if (area.IsArray() && area.Elements().size() != 2) return ReadList<Vec2>(area, 3);
    std::vector<Vec2> outline;
    outline.reserve(16);
    for (int i = 0; i < 16; ++i)
        outline.push_back(FromJson<Vec2>(area) * Vec2(std::cos(i * kPi / 8), std::sin(i * kPi / 8)));
    return outline;
}

/// Each copy takes the loneliest of a few random places, which spreads them without a pattern.
void Scatter(std::vector<Copy>& copies, const std::vector<Vec2>& outline, RandomSource& random) {
    Bounds bounds;
    for (const Vec2 point : outline) bounds.Include({point, 0});
    std::vector<Vec2> taken;
    for (Copy& copy : copies) {
        Vec2 best = outline[0];
        float bestRoom = -1;
        // Goes on past eight tries only while none has fallen inside the outline. If all 200 fail,
        // the copy goes to the outline's first point.
        for (int attempt = 0; attempt < 8 || (bestRoom < 0 && attempt < 200); ++attempt) {
            const Vec2 place{random.Range(bounds.min.x, bounds.max.x), random.Range(bounds.min.y, bounds.max.y)};
            float room = DistanceInside(outline, place) < 0 ? -1 : 1e30f;
            for (const Vec2 other : taken) room = std::min(room, glm::distance(place, other));
            if (room > bestRoom) best = place, bestRoom = room;
        }
        taken.push_back(best);
        Shift(copy, {best.x, 0, best.y});
    }
}

}  // namespace

std::vector<Copy> ReadCopies(const Json& repeat, Scope& scope) {
    if (!repeat.IsObject()) return NumberedCopies(repeat, scope.Evaluate(repeat).Float(), "i");
    Node node(repeat, scope);
    const std::vector<Json> items = node.Get("each", std::vector<Json>());
    const bool isGrid = node.Raw("grid");
    // Without a `grid` the copies form one row, so `grid.x` is their count, which falls back on
    // the number of items.
    const glm::ivec3 grid = glm::round(node.Get("grid", Vec3(node.Count("count", items.size(), 0), 1, 1)));
    if (!isGrid && !node.Raw("each") && !node.Raw("count")) repeat.Fail("expected a count, a grid or each");
    std::vector<Copy> copies = NumberedCopies(repeat, grid.x * grid.y * grid.z, node.Get<std::string>("as", "i"));
    for (size_t i = 0; i < copies.size() && !items.empty(); ++i) copies[i].names["item"] = items[i % items.size()];

    if (const auto axis = node.Find("around")) PlaceAround(copies, ReadAxis(*axis), node.Get("arc", 360.0f));
    if (const auto path = node.Find("along")) PlaceAlong(copies, ReadPath(node, *path), node.Flag("turn"));
    if (const auto area = node.Find("scatter")) Scatter(copies, ReadArea(*area), scope.random);
    const Vec3 step = node.Get("step", Vec3(0));
    if (isGrid)
        PlaceOnGrid(copies, grid, step);
    else
        for (size_t i = 0; i < copies.size(); ++i) Shift(copies[i], step * static_cast<float>(i));
    // Moves back by half the whole run: four copies with a step of 2 go from 0, 2, 4, 6 to -3, -1,
    // 1, 3.
    if (node.Flag("centred"))
        for (Copy& copy : copies) Shift(copy, step * (isGrid ? Vec3(grid - 1) : Vec3(grid.x - 1)) * -0.5f);
    node.RefuseUnreadKeys();
    return copies;
}

}  // namespace Velmora::Bake
