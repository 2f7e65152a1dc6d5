/*
 * Exposes the listeners of each pointer event as a named field, and claims presses or drags as a
 * group: one listener for any of a group's three events is enough to claim it.
 */
#include "engine/ui/pointer/event_trigger.h"

#include "engine/types/fields.h"

namespace glitzway::engine {

using enum EventTriggerType;

void EventTrigger::Describe(Fields& fields) {
    fields("down", On(PointerDown));
    fields("up", On(PointerUp));
    fields("click", On(PointerClick));
    fields("beginDrag", On(BeginDrag));
    fields("drag", On(Drag));
    fields("endDrag", On(EndDrag));
}

bool EventTrigger::TakesPresses() const {
    return Hears(PointerDown) || Hears(PointerUp) || Hears(PointerClick);
}

bool EventTrigger::TakesDrags() const {
    return Hears(BeginDrag) || Hears(Drag) || Hears(EndDrag);
}

}  // namespace glitzway::engine
