/*
 * Follows one pointer from press to release and fires a single swipe once enough of its recent
 * samples differ. The press resets the path and the sample queue, each later frame adds to both,
 * and the direction is worked out at the moment of firing.
 */
#include "runner/player/game_touch_kit.h"

#include <algorithm>

#include "engine/input/input.h"

namespace glitzway::runner {
namespace {

using engine::Input;
using engine::Vec2;

/// Changes of position among the last samples, of which the press itself is one.
constexpr int kAnomaliesOfASwipe = 3;

}  // namespace

GameTouchKit& GameTouchKit::instance() {
    if (!_instance) _instance = engine::GameObject::Create("GameTouchKit")->AddComponent<GameTouchKit>();
    return *_instance;
}

void GameTouchKit::Update() {
    if (Input::pointerDown()) BeginGesture();
    // The release is sampled too, before the next line ends the gesture, so a last movement can
    // still complete a swipe.
    if (_gestureActive && (Input::pointerHeld() || Input::pointerUp())) Sample();
    if (Input::pointerUp()) _gestureActive = false;
}

void GameTouchKit::BeginGesture() {
    _gestureStartPos = Input::pointerPosition();
    // The other six entries become zero, so a press away from the origin counts as one change. Six
    // still samples push it out, after which three movements are needed.
    _prevPositionQueue = {_gestureStartPos};
    _total = {};
    _gestureActive = true;
    _triggeredGesture = false;
}

void GameTouchKit::Sample() {
    _total += glm::abs(Input::pointerPosition() - _prevPositionQueue.front());
    UpdatePreviousPositionQueue(Input::pointerPosition());
    if (_triggeredGesture || GetAnomaliesCount() < kAnomaliesOfASwipe) return;
    _triggeredGesture = true;
    SwipeGestureEvent(swipeDirection());
}

void GameTouchKit::UpdatePreviousPositionQueue(Vec2 position) {
    std::shift_right(_prevPositionQueue.begin(), _prevPositionQueue.end(), 1);
    _prevPositionQueue.front() = position;
}

int GameTouchKit::GetAnomaliesCount() const {
    int count = 0;
    for (std::size_t i = 1; i < _prevPositionQueue.size(); ++i) {
        count += !engine::Approximately(_prevPositionQueue[i - 1], _prevPositionQueue[i]);
    }
    return count;
}

Direction GameTouchKit::swipeDirection() const {
    const Vec2 delta = Input::pointerPosition() - _gestureStartPos;
    // Going 50 right and 20 back gives a path of 70 but a net +30, so it is a swipe to the right.
    // Equal paths count as vertical.
    if (_total.x > _total.y) return delta.x >= 0 ? Direction::RIGHT : Direction::LEFT;
    return delta.y >= 0 ? Direction::UP : Direction::DOWN;
}

}  // namespace glitzway::runner
