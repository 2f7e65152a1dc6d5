/*
 * Turns a click on the mask object into `MaskClickEvent` and switches that object on and off;
 * without a mask or its event trigger, no click handler is attached.
 */
#include "presentation/modals/modals_canvas.h"

#include "engine/ui/pointer/event_trigger.h"

namespace glitzway::presentation {

void ModalsCanvas::Awake() {
    if (auto trigger = _mask ? _mask->GetComponent<engine::EventTrigger>() : nullptr) {
        trigger->On(engine::EventTriggerType::PointerClick) += {this, [this](const auto&) { MaskClickEvent(); }};
    }
}

void ModalsCanvas::ShowMask() {
    engine::SetActive(_mask, true);
}

void ModalsCanvas::HideMask() {
    engine::SetActive(_mask, false);
}

}  // namespace glitzway::presentation
