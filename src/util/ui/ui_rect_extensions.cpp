/*
 * Places and scales UI rectangles through their transforms. The four corner setters all go through
 * PlaceCorner, which works out where the pivot must lie and hands that to SetLocalPosition.
 */
#include "util/ui/ui_rect_extensions.h"

namespace glitzway::util::UiRectExtensions {

using engine::RectTransform;
using engine::Vec2;

namespace {

// Corners are fractions of the size, with y upwards. With pivot (0.5, 0.5), size (100, 40) and the
// left bottom corner wanted at (10, 10), the pivot goes to (60, 30).
void PlaceCorner(RectTransform& rect, Vec2 corner, Vec2 point) {
    SetLocalPosition(rect, point + (rect.pivot() - corner) * rect.size());
}

}  // namespace

void SetDefaultScale(RectTransform& rect) {
    rect.transform().SetLocalScale(engine::Vec3(1));
}

void SetPivotAndAnchors(RectTransform& rect, Vec2 point) {
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
}

void SetPivotX(RectTransform& rect, float x) {
    rect.SetPivot({x, rect.pivot().y});
}

void SetLocalPosition(RectTransform& rect, Vec2 point) {
    // The depth is kept, as only x and y are given.
    rect.transform().SetLocalPosition({point, rect.transform().localPosition().z});
}

void SetLeftBottomPosition(RectTransform& rect, Vec2 point) {
    PlaceCorner(rect, {0, 0}, point);
}

void SetLeftTopPosition(RectTransform& rect, Vec2 point) {
    PlaceCorner(rect, {0, 1}, point);
}

void SetRightBottomPosition(RectTransform& rect, Vec2 point) {
    PlaceCorner(rect, {1, 0}, point);
}

void SetRightTopPosition(RectTransform& rect, Vec2 point) {
    PlaceCorner(rect, {1, 1}, point);
}

}  // namespace glitzway::util::UiRectExtensions
