/*
 * Compares the pointer with where its press began and raises `OnSwipeEvent` once it has gone
 * beyond the threshold. An empty `_firstTouchPos` means that there is no press to judge, either
 * because none has begun or because its swipe was already reported.
 */
#include "presentation/gestures/gesture_controller.h"

#include "engine/base/application.h"
#include "engine/input/input.h"

namespace glitzway::presentation {

using engine::Input;

void GestureController::Update() {
    if (Input::pointerDown()) _firstTouchPos = Input::pointerPosition();
    if (!_firstTouchPos) return;

    engine::Platform platform = engine::Application::platform();
    if (platform != engine::Platform::Android && platform != engine::Platform::IOS) {
        if (Input::pointerHeld()) OnTouchMove(Input::pointerPosition());
    } else if (Input::pointerUp()) {
        OnTouchEnd(Input::pointerPosition());
    }
    // Comes last, because `OnTouchEnd` still needs the first position.
    if (Input::pointerUp()) Reset();
}

void GestureController::OnTouchMove(engine::Vec2 position) {
    if (glm::distance(position, *_firstTouchPos) <= _dragThreshold) return;
    engine::LogInfo("GestureController.OnBeginDrag");
    OnSwipeDetected();
}

void GestureController::OnTouchEnd(engine::Vec2 position) {
    engine::LogInfo("Last touch pos: ({}, {}) , first touch pos: ({}, {})", position.x, position.y, _firstTouchPos->x,
                    _firstTouchPos->y);
    engine::Vec2 moved = glm::abs(position - *_firstTouchPos);
    // Judges the larger axis, whereas `OnTouchMove` takes the straight distance. With a threshold
    // of 5, a move of (4, 4) fails here but passes there, at about 5.66.
    if (std::max(moved.x, moved.y) <= _dragThreshold) return;
    engine::LogInfo("Gesture Controller : Swipe Detected");
    OnSwipeDetected();
}

void GestureController::OnSwipeDetected() {
    // Cleared before the event goes out, so the rest of this press cannot report again.
    Reset();
    engine::LogInfo("Swipe detected");
    OnSwipeEvent();
}

}  // namespace glitzway::presentation
