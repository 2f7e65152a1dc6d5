/*
 * Helpers to size and place UI rectangles. The corner setters work from the size and pivot of the
 * moment, so set those first: a later change of either can move the corner away again.
 */
#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace glitzway::util::UiRectExtensions {

void SetDefaultScale(engine::RectTransform& rect);
// Both anchors go to the same point as the pivot, so the rectangle does not stretch with its
// parent.
void SetPivotAndAnchors(engine::RectTransform& rect, engine::Vec2 point);
// Keeps the pivot's y.
void SetPivotX(engine::RectTransform& rect, float x);

inline engine::Vec2 GetSize(const engine::RectTransform& rect) {
    return rect.size();
}
inline float GetWidth(const engine::RectTransform& rect) {
    return rect.size().x;
}
inline float GetHeight(const engine::RectTransform& rect) {
    return rect.size().y;
}

/// These grow it about its pivot.
inline void SetSize(engine::RectTransform& rect, engine::Vec2 size) {
    rect.SetSize(size);
}
// The height is read back and passed on unchanged, so width and height can be set in either order.
inline void SetWidth(engine::RectTransform& rect, float width) {
    rect.SetSize({width, GetHeight(rect)});
}
inline void SetHeight(engine::RectTransform& rect, float height) {
    rect.SetSize({GetWidth(rect), height});
}

/// These put its pivot, or one of its corners, at a point of its parent's space.
void SetLocalPosition(engine::RectTransform& rect, engine::Vec2 point);
void SetLeftBottomPosition(engine::RectTransform& rect, engine::Vec2 point);
void SetLeftTopPosition(engine::RectTransform& rect, engine::Vec2 point);
void SetRightBottomPosition(engine::RectTransform& rect, engine::Vec2 point);
void SetRightTopPosition(engine::RectTransform& rect, engine::Vec2 point);

}  // namespace glitzway::util::UiRectExtensions
