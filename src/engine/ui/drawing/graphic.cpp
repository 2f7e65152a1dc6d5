/*
 * Supplies the settings that graphics share, and the plain rectangle as the drawn area for
 * subclasses that do not override it.
 */
#include "engine/ui/drawing/graphic.h"

#include "engine/types/fields.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::engine {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("raycast", _raycastTarget);
}

Rect Graphic::DrawnArea() {
    return rectTransform().rect();
}

}  // namespace glitzway::engine
