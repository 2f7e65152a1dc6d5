#include "engine/ui/ui_behaviour.h"

#include "engine/ui/layout/rect_transform.h"

namespace glitzway::engine {

// Looks the rectangle up on first use and keeps it for later calls.
RectTransform& UiBehaviour::rectTransform() const {
    if (!_rect) _rect = RectTransform::Of(gameObject());
    return *_rect;
}

}  // namespace glitzway::engine
