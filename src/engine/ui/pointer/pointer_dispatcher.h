#pragma once

#include <optional>

#include "engine/ui/pointer/pointer_handler.h"

namespace glitzway::engine {

struct UiHit;

/// Turns the pointer into presses, clicks and drags of what is under it. It does nothing while the pointer is up. A
/// press that strays (`Input::pointerStrayed`) is a drag from then on, and never a click.
class PointerDispatcher {
public:
    /// From `object` upwards, the first with an enabled handler that passes the test.
    static GameObject* FindReceiver(GameObject& object, bool (PointerHandler::*takes)() const);

    void Step();

    bool isOverUi() const { return _isOverUi; }
    /// Immediate-mode controls are known by their rectangles.
    bool IsPressOnControl(const Rect& rect) const { return _pressedControl == rect; }
    /// True once for each click.
    bool TakeClickOnControl(const Rect& rect);

private:
    void Press(const UiHit& hit);
    void Move();
    void Release(const UiHit& hit);
    void Send(Ref<GameObject> receiver, EventTriggerType type) const;

    PointerEventData _pointer;
    Ref<GameObject> _pressed;
    Ref<GameObject> _dragged;
    bool _isDragging = false;
    bool _isOverUi = false;
    std::optional<Rect> _pressedControl;
    std::optional<Rect> _clickedControl;
};

}  // namespace glitzway::engine
