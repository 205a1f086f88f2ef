#pragma once

#include "engine/ui/Widget.h"

namespace Velmora::Engine {

/// Places the children of its widget. A widget without a size of its own fits what its group holds.
class LayoutGroup : public WidgetPart {
public:
    virtual void Arrange(const Rect& area) const = 0;

    VELMORA_FIELDS(_padding, _spacing, _align)

protected:
    explicit LayoutGroup(Vec2 align) : _align{align} {}
    std::vector<Widget*> Members() const;

    Insets _padding;
    Vec2 _spacing{0};
    Alignment _align;
};

/// One child after another. Across the line, a child without a size of its own is stretched.
class LineLayout : public LayoutGroup {
public:
    Vec2 NaturalSize(float width) override;
    void Arrange(const Rect& area) const override;

protected:
    LineLayout(int axis, Vec2 align) : LayoutGroup(align), _axis(axis) {}

private:
    /// Each member's size when there is that much room; along the line, room may be `kUnbounded`.
    std::vector<Vec2> Sizes(const std::vector<Widget*>& members, Vec2 room) const;
    Vec2 Extent(const std::vector<Vec2>& sizes) const;

    int _axis;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0, {0, 0.5f}) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1, {0.5f, 1}) {}
};

/// Equal cells, row by row from the top.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup({0.5f, 1}) {}

    Vec2 NaturalSize(float width) override;
    void Arrange(const Rect& area) const override;

    VELMORA_FIELDS_WITH(LayoutGroup, _cell, _columns)

private:
    struct Shape {
        int columns;
        Vec2 cell;
        Vec2 extent;
    };
    Shape ShapeFor(float width) const;

    /// A width of 0 shares the room out among the columns.
    Vec2 _cell{112};
    /// 0 is as many as fit.
    int _columns = 0;
};

}  // namespace Velmora::Engine
