#include "presentation/modals/modals_canvas.h"

#include "engine/ui/pointer/event_trigger.h"

namespace glitzway::presentation {

void ModalsCanvas::Awake() {
    if (auto trigger = _mask ? _mask->GetComponent<engine::EventTrigger>() : nullptr) {
        trigger->On(engine::EventTriggerType::PointerClick) += {this, [this](const auto&) { MaskClickEvent(); }};
    }
}

void ModalsCanvas::ShowMask() {
    if (_mask) _mask->SetActive(true);
}

void ModalsCanvas::HideMask() {
    if (_mask) _mask->SetActive(false);
}

}  // namespace glitzway::presentation
