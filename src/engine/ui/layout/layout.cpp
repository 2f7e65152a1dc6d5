/*
 * Measures the active children, works out the size of the whole block and places it within the
 * padded rectangle. While enabled, a layout does this whenever the UI settles, and stops early if
 * neither the children's sizes nor its own rectangle changed. The cells and the rectangle of the
 * last run are kept for that comparison.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace glitzway::engine {

void Layout::Describe(Fields& fields) {
    fields("direction", _direction);
    fields("spacing", _spacing);
    fields("padding", _padding);
    fields("align", _align);
    fields("columns", _columns);
    fields("fit", _fit);
}

void Layout::OnEnable() {
    UiSettling() += {this, &Layout::Arrange};
    Arrange();
}

void Layout::OnDisable() {
    UiSettling() -= {this, &Layout::Arrange};
}

void Layout::Arrange() {
    RectTransform& rect = rectTransform();
    // Gathering comes first in the condition because it must run each time: it also refreshes the
    // cells used below.
    if (!GatherCells() && rect.rect() == _arrangedIn) return;

    const Vec2 content = ContentSize();
    if (_fit) {
        const int axis = _direction == Direction::Row ? 0 : 1;
        Vec2 size = rect.size();
        size[axis] = content[axis] + _padding.total()[axis];
        rect.SetSize(size);
    }
    // Taken after fitting, so that the layout's own resizing does not count as a change next time.
    _arrangedIn = rect.rect();
    PlaceCells(content);
}

bool Layout::GatherCells() {
    bool changed = false;
    std::size_t count = 0;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
        if (!object.activeSelf() || !rect) continue;
        // A fitted layout inside settles its size first, or this one would measure the old size.
        if (const Ref<Layout> inner = object.GetComponent<Layout>(); inner && inner->enabled() && inner->_fit)
            inner->Arrange();

        // A negative size counts as zero, so it cannot pull its neighbours closer.
        const Cell cell{rect, glm::max(rect->size(), 0.f)};
        if (count == _cells.size()) _cells.emplace_back();
        changed |= std::exchange(_cells[count++], cell) != cell;
    }
    // Catches children lost from the end, which the comparison one by one does not reach.
    changed |= count != _cells.size();
    _cells.resize(count);
    return changed;
}

Vec2 Layout::LargestCell() const {
    Vec2 largest;
    for (const Cell& cell : _cells) largest = glm::max(largest, cell.size);
    return largest;
}

Vec2 Layout::ContentSize() const {
    if (_cells.empty()) return {};
    const int count = int(_cells.size());
    if (_direction == Direction::Grid) {
        // Fewer children than columns narrow the grid. Rows are rounded up: 7 cells in 3 columns
        // give (7 + 2) / 3 = 3 rows. Each cell brings one spacing along, so the last is taken off
        // again.
        const int columns = std::clamp(_columns, 1, count);
        return Vec2(columns, (count + columns - 1) / columns) * (LargestCell() + _spacing) - _spacing;
    }
    const int axis = _direction == Direction::Row ? 0 : 1;
    Vec2 size = LargestCell();
    size[axis] = (count - 1) * _spacing[axis];
    for (const Cell& cell : _cells) size[axis] += cell.size[axis];
    return size;
}

void Layout::PlaceCells(Vec2 contentSize) const {
    const Vec2 align = _align.center();
    // The room left over is shared out by the alignment. With a width of 400, padding of 10 on
    // both sides and content of 170, 210 are left, so centred content starts 10 + 105 = 115 from
    // the left edge.
    const Vec2 corner =
        _arrangedIn.position + _padding.leftBottom + (_arrangedIn.size - _padding.total() - contentSize) * align;
    const Vec2 largest = LargestCell();
    const int perRow = _direction == Direction::Row ? int(_cells.size()) : _direction == Direction::Grid ? _columns : 1;

    Vec2 topLeft(corner.x, corner.y + contentSize.y);
    int inRow = 0;
    for (const Cell& cell : _cells) {
        // Along the line a slot is as long as its own cell; across it, and both ways in a grid, it
        // fits the largest, and a smaller cell is aligned within.
        const Vec2 slot(_direction == Direction::Row ? cell.size.x : largest.x,
                        _direction == Direction::Column ? cell.size.y : largest.y);
        const Vec2 bottomLeft = topLeft - Vec2(0, slot.y) + (slot - cell.size) * align;
        Transform& child = cell.rect->transform();
        // The local position is that of the pivot, hence the step from the corner to it. The depth
        // is kept.
        child.SetLocalPosition(Vec3(bottomLeft + cell.size * cell.rect->pivot(), child.localPosition().z));

        topLeft.x += slot.x + _spacing.x;
        if (++inRow < perRow) continue;
        inRow = 0;
        topLeft = {corner.x, topLeft.y - slot.y - _spacing.y};
    }
}

}  // namespace glitzway::engine
