#pragma once

#include <vector>

#include "engine/types/enum_names.h"
#include "engine/ui/layout/anchor.h"
#include "engine/ui/ui_behaviour.h"

namespace glitzway::engine {

/// Lines up the active children by their own sizes, from the left and from the top. It moves them only when they or
/// their sizes change, so a child can be shaken or slid in between.
class Layout : public UiBehaviour {
public:
    enum class Direction { Row, Column, Grid };
    friend void DescribeEnum(EnumNames<Direction>& names) { names.InOrder({"Row", "Column", "Grid"}); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Happens by itself before each frame is drawn. Call it to know positions or the fitted size sooner.
    void Arrange();

private:
    struct Cell {
        Ref<RectTransform> rect;
        Vec2 size;

        bool operator==(const Cell&) const = default;
    };

    /// True when they are not as they were.
    bool GatherCells();
    Vec2 LargestCell() const;
    Vec2 ContentSize() const;
    void PlaceCells(Vec2 contentSize) const;

    Direction _direction = Direction::Row;
    Vec2 _spacing;
    Insets _padding;
    Anchor _align;
    int _columns = 3;
    /// Takes the size of the content: the width of a row, the height of a column or grid.
    bool _fit = false;

    std::vector<Cell> _cells;
    Rect _arrangedIn;
};

}  // namespace glitzway::engine
