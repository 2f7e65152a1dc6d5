/*
 * Recognises taps, long presses, drags and swipes from one pointer, and lets `ButtonBlocker`
 * switch its button off during a drag. `Update` takes a press through `Press`, `Hold` and
 * `Release`, which share the recent positions, the elapsed time and the path length. The gestures
 * are not exclusive: a drag may run alongside a long press, and a swipe may end either.
 */
#include "presentation/gestures/zefo_touch_kit.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/widgets/button.h"

namespace glitzway::presentation {

namespace {

using engine::Input;

constexpr float kDragRecognizeTime = 0.035f;
constexpr float kLongpressRecognizeTime = 0.23f;
constexpr float kSwipeRecognizeTime = 0.5f;
constexpr float kSwipeRecognizeDistance = 3;
constexpr int kSwipeLeastMoves = 2;
/// How far a finger may stray while held still, in squared pixels.
constexpr float kLongpressSlack = 20;

}  // namespace

ZefoTouchKit& ZefoTouchKit::instance() {
    return _instance ? *_instance : *engine::GameObject::Create("ZefoTouchKit")->AddComponent<ZefoTouchKit>();
}

void ZefoTouchKit::Awake() {
    // A second kit removes its own object and leaves the first in charge.
    if (_instance) return engine::Destroy(gameObject());
    _instance = this;
}

void ZefoTouchKit::Update() {
    Position at = Input::pointerPosition();
    if (Input::pointerDown()) Press(at);
    if (!_gestureActive) return;

    // `Hold` records the position first, so that slot 1 of the queue holds the previous one for
    // the drag event.
    if (Input::pointerHeld()) Hold(at);
    if (_isDrag) DragGestureEvent(at, _previousPositionQueue[1]);
    if (_isLongpress) {
        _longpressDuration += engine::Time::deltaTime();
        LongpressGestureEvent(at);
    }
    if (Input::pointerUp()) Release(at);
}

void ZefoTouchKit::Press(Position at) {
    _previousPositionQueue = {at};
    _gestureStartPos = at;
    _total = {};
    _gestureDuration = _longpressDuration = 0;
    _gestureActive = true;
    _isDrag = _isLongpress = false;
}

void ZefoTouchKit::Hold(Position at) {
    Record(at);
    if (_isLongpress) return;
    Position moved = at - _gestureStartPos;
    // Compares squared lengths: a stray of (4, 1) gives 17 and still counts as still, while (4, 2)
    // gives 20 and does not.
    if (_gestureDuration >= kLongpressRecognizeTime && glm::dot(moved, moved) < kLongpressSlack) {
        _isLongpress = true;
        LongpressGestureStartEvent(at);
    }
    // A drag starts by time alone, without movement: with frames of 0.02 s, the second one
    // recorded reaches 0.04. The exchange makes the start event go out once.
    if (_gestureDuration >= kDragRecognizeTime && !std::exchange(_isDrag, true)) DragGestureStartEvent(at);
}

void ZefoTouchKit::Release(Position at) {
    Record(at);
    _gestureActive = false;
    Position moved = at - _gestureStartPos;
    float distance = glm::length(moved);
    bool isSwipe = GetAnomaliesCount() >= kSwipeLeastMoves && _gestureDuration <= kSwipeRecognizeTime &&
                   distance >= kSwipeRecognizeDistance;
    if (isSwipe) {
        using enum SwipeDirection;
        // The axis comes from the whole path, the sign from the net move: a path of (30, 12) that
        // ends 25 to the left is LEFT. Equal sums count as vertical.
        swipeGestureEvent(at, distance,
                          _total.x > _total.y ? (moved.x >= 0 ? RIGHT : LEFT) : (moved.y >= 0 ? UP : DOWN));
    }
    if (_isLongpress) {
        // A long press rules out a tap, but a drag does not: a still press of 0.1 s can send both
        // a tap and a drag's end.
        LongpressGestureEndEvent(at, _longpressDuration);
    } else if (!isSwipe && !Input::pointerStrayed()) {
        tapGestureEvent(at);
    }
    if (_isDrag) DragGestureEndEvent(at, _previousPositionQueue[1], _gestureDuration);
}

void ZefoTouchKit::Record(Position at) {
    // Must run before the shift, while the front is still the previous position. Summing absolute
    // steps keeps movement to and fro from cancelling out.
    _total += glm::abs(at - _previousPositionQueue.front());
    std::shift_right(_previousPositionQueue.begin(), _previousPositionQueue.end(), 1);
    _previousPositionQueue.front() = at;
    _gestureDuration += engine::Time::deltaTime();
}

int ZefoTouchKit::GetAnomaliesCount() const {
    int count = 0;
    for (std::size_t i = 1; i < _previousPositionQueue.size(); ++i)
        count += _previousPositionQueue[i] != _previousPositionQueue[i - 1];
    return count;
}

float ZefoTouchKit::AverageStep(int axis) const {
    float sum = 0;
    float samples = 0;
    for (std::size_t i = 1; i < _previousPositionQueue.size(); ++i) {
        // Slots at zero are left out. For 10, 7, 3, 0 the steps are 3 and 4, so the average is
        // 3.5.
        if (_previousPositionQueue[i][axis] == 0) continue;
        sum += std::abs(_previousPositionQueue[i][axis] - _previousPositionQueue[i - 1][axis]);
        ++samples;
    }
    return samples > 0 ? sum / samples : 0;
}

void ButtonBlocker::Start() {
    ZefoTouchKit::instance().DragGestureEvent += {this, &ButtonBlocker::DisableInteraction};
    ZefoTouchKit::instance().DragGestureEndEvent += {this, &ButtonBlocker::EnableInteraction};
}

void ButtonBlocker::DisableInteraction(engine::Vec2, engine::Vec2) {
    engine::Button& button = *GetComponent<engine::Button>();
    // A button that is already off is not claimed, so `EnableInteraction` will not switch it on.
    // Since drags start by time, waiting for the pointer to stray keeps a slow tap working.
    if (!button.interactable() || !Input::pointerStrayed()) return;
    _blocking = true;
    button.SetInteractable(false);
}

void ButtonBlocker::EnableInteraction(engine::Vec2, engine::Vec2, float) {
    // A button that its screen has switched off stays off.
    if (std::exchange(_blocking, false)) GetComponent<engine::Button>()->SetInteractable(true);
}

}  // namespace glitzway::presentation
