#pragma once

#include <optional>

#include "engine/ui/ui_behaviour.h"

namespace glitzway::engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

/// One press of the pointer as it stands. Positions are screen pixels from the bottom left.
struct PointerEventData {
    /// Where a pixel lies in an object's own space; none when its plane cannot be seen.
    std::optional<Vec2> ToLocal(Vec2 pixel, const Transform& plane) const;

    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The object whose graphic was pressed, and the camera that shows it.
    Ref<GameObject> pressed;
    Ref<const Camera> camera;
};

/// A component that hears the pointer. A press goes to the nearest object, from the graphic that was hit upwards, with
/// an enabled handler that takes presses; a drag likewise. A click is a release over the object that was pressed,
/// unless another object took the drag.
class PointerHandler : public UiBehaviour {
public:
    /// Down, up and click.
    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrags() const { return false; }
    virtual void OnPointer(EventTriggerType type, const PointerEventData& pointer) = 0;
};

}  // namespace glitzway::engine
