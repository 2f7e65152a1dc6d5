/*
 * Each step hit-tests the UI, then handles either a press, or a move and after it a possible
 * release. The press settles who gets the later events, and these receivers are kept until the
 * pointer strays or is released, whatever it passes over meanwhile. Clicks on immediate-mode
 * controls run alongside, as rectangles that callers collect between steps.
 */
#include "engine/ui/pointer/pointer_dispatcher.h"

#include "engine/input/input.h"
#include "engine/ui/layout/screen_space.h"
#include "engine/ui/ui_query.h"

namespace glitzway::engine {

std::optional<Vec2> PointerEventData::ToLocal(Vec2 pixel, const Transform& plane) const {
    return FromScreen(pixel, plane, camera.get());
}

GameObject* PointerDispatcher::FindReceiver(GameObject& object, bool (PointerHandler::*takes)() const) {
    for (const auto& component : object.components()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        if (handler && handler->isActiveAndEnabled() && (handler->*takes)()) return &object;
    }
    const Ref<Transform> parent = object.transform().parent();
    return parent ? FindReceiver(parent->gameObject(), takes) : nullptr;
}

void PointerDispatcher::Step() {
    _isOverUi = false;
    // A click that nobody took lasts only until the next step.
    _clickedControl.reset();
    if (!Input::pointerHeld() && !Input::pointerUp()) return;

    _pointer.position = Input::pointerPosition();
    _pointer.delta = Input::pointerDelta();
    const UiHit hit = HitTestUi(_pointer.position);
    _isOverUi = bool(hit);
    if (Input::pointerDown()) return Press(hit);
    // Before the release, so a press that strays in its last frame has already let go of its
    // control.
    Move();
    if (Input::pointerUp()) Release(hit);
}

bool PointerDispatcher::TakeClickOnControl(const Rect& rect) {
    // An empty optional differs from every rectangle, so without a click this returns here.
    if (_clickedControl != rect) return false;
    _clickedControl.reset();
    return true;
}

void PointerDispatcher::Press(const UiHit& hit) {
    _pointer.pressPosition = _pointer.position;
    _pointer.pressed = hit.object;
    _pointer.camera = hit.camera;
    _pressedControl = hit.control;
    _pressed = hit.receiver;
    _dragged = hit.object ? FindReceiver(*hit.object, &PointerHandler::TakesDrags) : nullptr;
    _isDragging = false;
    Send(_pressed, EventTriggerType::PointerDown);
}

void PointerDispatcher::Move() {
    if (!Input::pointerStrayed()) return;
    // A press that strays is a scroll: what it went down on is let go unclicked, and what scrolls takes it up.
    _pressedControl.reset();
    // An object that takes both presses and drags stays pressed, and hears of the release only
    // when it happens.
    if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), EventTriggerType::PointerUp);
    if (!_dragged || _pointer.delta == Vec2(0)) return;
    // The exchange lets BeginDrag through once, just ahead of the first Drag, and tells Release
    // that an EndDrag is due.
    if (!std::exchange(_isDragging, true)) Send(_dragged, EventTriggerType::BeginDrag);
    Send(_dragged, EventTriggerType::Drag);
}

void PointerDispatcher::Release(const UiHit& hit) {
    if (std::exchange(_pressedControl, std::nullopt) == hit.control) _clickedControl = hit.control;
    // The members are emptied before any handler runs, and the local copies carry the receivers
    // through the sends below.
    const Ref<GameObject> pressed = std::exchange(_pressed, nullptr);
    const Ref<GameObject> dragged = std::exchange(_dragged, nullptr);
    Send(pressed, EventTriggerType::PointerUp);
    // If the press and the release both found no receiver they compare equal, but Send does
    // nothing with a null one.
    if (pressed == hit.receiver && !Input::pointerStrayed()) Send(pressed, EventTriggerType::PointerClick);
    if (std::exchange(_isDragging, false)) Send(dragged, EventTriggerType::EndDrag);
}

void PointerDispatcher::Send(Ref<GameObject> receiver, EventTriggerType type) const {
    // By index, since a handler may add components or destroy the object.
    for (std::size_t i = 0; receiver && i < receiver->components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(receiver->components()[i].get());
        if (handler && handler->isActiveAndEnabled()) handler->Guard([&] { handler->OnPointer(type, _pointer); });
    }
}

}  // namespace glitzway::engine
