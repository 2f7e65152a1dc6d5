/*
 * Adds a callback to those a trigger runs for one type of event.
 */
#pragma once

#include "engine/ui/pointer/event_trigger.h"

namespace glitzway::util::UiTriggerExtensions {

inline void AddTriggertListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                                const engine::Delegate<engine::PointerEventData>& callback) {
    trigger.On(eventType) += callback;
}

}  // namespace glitzway::util::UiTriggerExtensions
