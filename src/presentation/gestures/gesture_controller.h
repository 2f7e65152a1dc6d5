#pragma once

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"

namespace glitzway::presentation {

/// Reports a swipe, at most once a press: on a phone when the finger lifts, and elsewhere as soon as the mouse has gone
/// far enough.
class GestureController : public engine::Behaviour {
public:
    engine::Event<> OnSwipeEvent;

    void Describe(engine::Fields& fields) override { fields("dragThreshold", _dragThreshold); }
    void Update() override;
    /// Forgets the present press.
    void Reset() { _firstTouchPos.reset(); }

private:
    void OnTouchMove(engine::Vec2 position);
    void OnTouchEnd(engine::Vec2 position);
    void OnSwipeDetected();

    /// In pixels.
    float _dragThreshold = 0.05f;
    std::optional<engine::Vec2> _firstTouchPos;
};

}  // namespace glitzway::presentation
