/*
 * Turns taps into visible state: a click listener flips a switch between two objects, and a view
 * switcher keeps one view open.
 */
#include "presentation/widgets/toggles.h"

#include "engine/ui/pointer/event_trigger.h"
#include "engine/ui/widgets/button.h"

namespace glitzway::presentation {

void ListenForClicks(engine::GameObject& object, const engine::Delegate<>& listener) {
    // The button wins when the object has both, so one tap does not call the listener twice. With
    // neither, nothing is attached.
    if (auto button = object.GetComponent<engine::Button>()) {
        button->onClick += listener;
    } else if (auto trigger = object.GetComponent<engine::EventTrigger>()) {
        trigger->On(engine::EventTriggerType::PointerClick) +=
            [listener](const engine::PointerEventData&) { listener(); };
    }
}

void GoToggle::Describe(engine::Fields& fields) {
    fields("selected", _selected);
    fields("unSelected", _unSelected);
    fields("isOn", _isOn);
}

void GoToggle::SetIsOn(bool isOn) {
    // Raises no event, so a `ToggleEvent` handler may call this to overrule the tap.
    _isOn = isOn;
    engine::SetActive(_selected, isOn);
    engine::SetActive(_unSelected, !isOn);
}

void GoToggle::DoOnClick() {
    SetIsOn(!_isOn);
    ToggleEvent(*this);
}

void ViewToggle::Describe(engine::Fields& fields) {
    fields("views", _views);
    fields.Handler("OpenView", this, &ViewToggle::OpenView);
}

void ViewToggle::Awake() {
    for (const engine::Ref<engine::GameObject>& view : _views) view->SetActive(false);
}

void ViewToggle::OpenView(int viewIndex) {
    // An index outside the list leaves the open view as it is.
    if (viewIndex >= 0 && viewIndex < std::ssize(_views)) ToggleView(*_views[viewIndex]);
}

void ViewToggle::ToggleView(engine::GameObject& view) {
    // Hidden before the new one is shown, so opening the view that is already open leaves it
    // visible.
    engine::SetActive(_activeView, false);
    _activeView = view;
    view.SetActive(true);
}

}  // namespace glitzway::presentation
