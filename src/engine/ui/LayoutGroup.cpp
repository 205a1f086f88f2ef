/*
 * Measures and places the children of a widget in a row, a column or a grid. NaturalSize tells how
 * much room the group wants for a given width, and Arrange later hands each child its rectangle.
 * Both go through the same helper, Sizes for lines and ShapeFor for grids, so that measuring and
 * placing follow the same rules. Floating children take no part. Y grows upward, so columns and
 * grid rows are filled from the top edge down.
 */
#include "engine/ui/LayoutGroup.h"

namespace Velmora::Engine {
namespace {

// Padding may already have been taken off an unbounded length, so it is compared with half the
// limit and not for equality.
bool IsBounded(float length) {
    return length < kUnbounded / 2;
}

/// Takes a row's excess width from the members that have no width of their own.
void Squeeze(const std::vector<Widget*>& members, std::vector<Vec2>& sizes, float excess) {
    float yielding = 0;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i]->GivenSize().x <= 0) yielding += sizes[i].x;
    // If the excess is as large as all that can yield, nothing would be left of those members, so
    // the row stays too wide.
    if (excess <= 0 || yielding <= excess) return;
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i]->GivenSize().x > 0) continue;
        // With 300 yielding and an excess of 60, each shrinks to 0.8 of its width: 200 becomes 160
        // and 100 becomes 80. The height is measured again, since narrower text may wrap into more
        // lines.
        sizes[i].x *= 1 - excess / yielding;
        sizes[i].y = members[i]->Measure(sizes[i].x).y;
    }
}

}  // namespace

std::vector<Widget*> LayoutGroup::Members() const {
    std::vector<Widget*> members = OwnWidget().Children();
    std::erase_if(members, [](const Widget* child) { return child->floating; });
    return members;
}

std::vector<Vec2> LineLayout::Sizes(const std::vector<Widget*>& members, Vec2 room) const {
    const bool shares = IsBounded(room[_axis]);
    std::vector<Vec2> sizes;
    float totalFlex = 0;
    for (const Widget* member : members) {
        Vec2& size = sizes.emplace_back(member->Measure(room.x));
        // Flexible members start from nothing, so that the spare room is what the others and the
        // gaps leave. In unbounded room they keep their measured size.
        if (shares && member->flex > 0) size[_axis] = 0;
        totalFlex += member->flex;
    }
    if (_axis == 0) Squeeze(members, sizes, Extent(sizes).x - room.x);
    const float spare = std::max(0.0f, room[_axis] - Extent(sizes)[_axis]);
    for (size_t i = 0; shares && i < members.size(); ++i) {
        if (members[i]->flex <= 0) continue;
        // With room for 400, one fixed member of 80 and two gaps of 10, 300 is spare; flex 1 and 2
        // get 100 and 200.
        sizes[i][_axis] = spare * members[i]->flex / totalFlex;
        if (_axis == 0) sizes[i].y = members[i]->Measure(sizes[i].x).y;
    }
    return sizes;
}

Vec2 LineLayout::Extent(const std::vector<Vec2>& sizes) const {
    Vec2 extent(0);
    for (const Vec2 size : sizes) {
        extent[_axis] += size[_axis] + _spacing[_axis];
        extent[1 - _axis] = std::max(extent[1 - _axis], size[1 - _axis]);
    }
    if (!sizes.empty()) extent[_axis] -= _spacing[_axis];
    return extent;
}

Vec2 LineLayout::NaturalSize(float width) {
    const std::vector<Widget*> members = Members();
    const Vec2 room{width - _padding.Total().x, kUnbounded};
    // A row is first measured without a limit. If that fits, it is the answer, and flexible
    // members do not spread the row over the full width.
    const Vec2 loose = Extent(Sizes(members, _axis == 0 ? Vec2(kUnbounded) : room));
    return (loose.x <= room.x ? loose : Extent(Sizes(members, room))) + _padding.Total();
}

void LineLayout::Arrange(const Rect& area) const {
    const int across = 1 - _axis;
    const Rect inner = _padding.Shrink(area);
    const std::vector<Widget*> members = Members();
    const std::vector<Vec2> sizes = Sizes(members, inner.Size());
    const Rect block = AlignedIn(inner, Extent(sizes), _align.point);

    float used = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        Vec2 size = sizes[i];
        if (members[i]->GivenSize()[across] <= 0) size[across] = inner.Size()[across];
        Vec2 min = AlignedIn(inner, size, _align.point).min;
        // In a column whose block ends at 500, with a gap of 10, a first child 100 high starts at
        // 400 and a second 50 high at 340.
        min[_axis] = _axis == 0 ? block.min.x + used : block.max.y - used - size.y;
        members[i]->Occupy({min, min + size});
        used += size[_axis] + _spacing[_axis];
    }
}

GridLayout::Shape GridLayout::ShapeFor(float width) const {
    const int count = static_cast<int>(Members().size());
    // A row has one gap fewer than cells, hence the added spacing: a width of 352 with cells of
    // 112 and gaps of 8 gives 360 / 120 = 3. The small addend keeps rounding from losing the
    // third.
    int fitting = IsBounded(width) ? Truncate((width + _spacing.x) / (_cell.x + _spacing.x) + 0.001f) : count;
    // Cells of their own width fill no more columns than they are, so that a short row is aligned as a whole.
    if (_cell.x > 0) fitting = std::min(fitting, count);
    const int columns = std::max(1, _columns > 0 ? _columns : fitting);
    // Rounds up: 7 cells in 3 columns take 3 rows.
    const int rows = count == 0 ? 0 : (count - 1) / columns + 1;
    const Vec2 cell{_cell.x > 0 ? _cell.x : (width + _spacing.x) / columns - _spacing.x, _cell.y};
    // Without rows the height would come out as minus one gap, so it is held at 0.
    return {columns, cell, glm::max(Vec2(columns, rows) * (cell + _spacing) - _spacing, Vec2(0))};
}

Vec2 GridLayout::NaturalSize(float width) {
    return ShapeFor(width - _padding.Total().x).extent + _padding.Total();
}

void GridLayout::Arrange(const Rect& area) const {
    const Rect inner = _padding.Shrink(area);
    const Shape shape = ShapeFor(inner.Size().x);
    const Rect block = AlignedIn(inner, shape.extent, _align.point);
    for (int index = 0; Widget * member : Members()) {
        const Vec2 step = Vec2(index % shape.columns, index / shape.columns) * (shape.cell + _spacing);
        const Vec2 min{block.min.x + step.x, block.max.y - step.y - shape.cell.y};
        member->Occupy({min, min + shape.cell});
        ++index;
    }
}

}  // namespace Velmora::Engine
