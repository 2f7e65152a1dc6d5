#pragma once

#include <array>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"

namespace glitzway::presentation {

enum class SwipeDirection { LEFT = 1, RIGHT = 2, UP = 4, DOWN = 5 };

/// Turns the pointer into the menus' gestures, in screen pixels, whatever lies under it. Almost every press is a drag
/// as well, so a tap usually comes between the start and the end of one; a press that strays
/// (`engine::Input::pointerStrayed`) is never a tap.
class ZefoTouchKit : public engine::Behaviour {
public:
    using Position = engine::Vec2;

    /// The present scene's, made on first use.
    static ZefoTouchKit& instance();

    engine::Event<Position> tapGestureEvent;
    /// With the distance from the press.
    engine::Event<Position, float, SwipeDirection> swipeGestureEvent;
    engine::Event<Position> DragGestureStartEvent;
    /// With the position before, and at the end with the seconds since the press.
    engine::Event<Position, Position> DragGestureEvent;
    engine::Event<Position, Position, float> DragGestureEndEvent;
    engine::Event<Position> LongpressGestureStartEvent;
    engine::Event<Position> LongpressGestureEvent;
    /// With the seconds since it became a long press.
    engine::Event<Position, float> LongpressGestureEndEvent;

    // Fire a gesture as though the pointer had made it, for a screen that wants to play one back.
    void TapGestureTrigger(Position at) { tapGestureEvent(at); }
    void SwipeGestureTrigger(Position at, float power, SwipeDirection direction) {
        swipeGestureEvent(at, power, direction);
    }
    void DragGestureStartTrigger(Position at) { DragGestureStartEvent(at); }
    void DragGestureTrigger(Position at, Position before) { DragGestureEvent(at, before); }
    void DragGestureEndTrigger(Position at, Position before, float seconds) {
        DragGestureEndEvent(at, before, seconds);
    }
    void LongpressGestureStartTrigger(Position at) { LongpressGestureStartEvent(at); }
    void LongpressGestureTrigger(Position at) { LongpressGestureEvent(at); }
    void LongpressGestureEndTrigger(Position at, float seconds) { LongpressGestureEndEvent(at, seconds); }
    /// Whether `u` lies within `range` of `v`.
    static bool ApproximateVector(Position v, Position u, float range) {
        return glm::dot(u - v, u - v) <= range * range;
    }

    void Awake() override;
    void Update() override;

    float gestureDuration() const { return _gestureDuration; }
    Position gestureStartPos() const { return _gestureStartPos; }
    /// The pointer's mean step along that axis over the last few frames; 0 with none.
    float GetAverageX() const { return AverageStep(0); }
    float GetAverageY() const { return AverageStep(1); }
    /// In how many of the last six frames it moved, counting the press as a move.
    int GetAnomaliesCount() const;

private:
    void Press(Position at);
    void Hold(Position at);
    void Release(Position at);
    void Record(Position at);
    float AverageStep(int axis) const;

    inline static engine::Ref<ZefoTouchKit> _instance;

    /// Newest first; zero where there is none yet.
    std::array<Position, 7> _previousPositionQueue;
    /// All the movement along each axis since the press.
    engine::Vec2 _total;
    Position _gestureStartPos;
    float _gestureDuration = 0;
    float _longpressDuration = 0;
    bool _gestureActive = false;
    bool _isDrag = false;
    bool _isLongpress = false;
};

/// Keeps the button on its object from firing, and shows it so, while a press that has strayed scrolls what holds it.
class ButtonBlocker : public engine::Behaviour {
public:
    void Start() override;

private:
    void DisableInteraction(engine::Vec2, engine::Vec2);
    void EnableInteraction(engine::Vec2, engine::Vec2, float);

    bool _blocking = false;
};

}  // namespace glitzway::presentation
