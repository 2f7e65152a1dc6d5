#pragma once

#include <array>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"
#include "runner/world/lane.h"

namespace glitzway::runner {

/// Turns a touch during a run into at most one swipe, as soon as the pointer has moved in two frames. There is no
/// least distance and no time limit: the longer path picks the axis, and the net movement along it the sign.
class GameTouchKit final : public engine::Behaviour {
public:
    /// The scene's kit, made on first use.
    static GameTouchKit& instance();

    engine::Event<Direction> SwipeGestureEvent;
    /// Fires a swipe as though the finger had made it.
    void SwipeGestureTrigger(Direction direction) { SwipeGestureEvent(direction); }

private:
    void Update() override;
    void BeginGesture();
    void Sample();
    void UpdatePreviousPositionQueue(engine::Vec2 position);
    int GetAnomaliesCount() const;
    Direction swipeDirection() const;

    inline static engine::Ref<GameTouchKit> _instance;

    bool _gestureActive = false;
    bool _triggeredGesture = false;
    engine::Vec2 _gestureStartPos;
    /// The length of the touch's path along each axis.
    engine::Vec2 _total;
    /// Newest first, and zero before the press.
    std::array<engine::Vec2, 7> _prevPositionQueue{};
};

}  // namespace glitzway::runner
