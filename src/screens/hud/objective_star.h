#pragma once

#include "engine/animation/curve.h"
#include "engine/events/event.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/layout/rect_transform.h"
#include "util/routines/routine.h"

namespace glitzway::screens {

/// One of the objective's three star gauges: a mask that fills towards a target, and a pop with a sparkle and a turn
/// of the glow when the star is reached.
class ObjectiveStar : public engine::Behaviour {
public:
    static constexpr float MAX_WIDTH = 146;

    void Describe(engine::Fields& fields) override;
    void Update() override { updater(); }

    /// Fills towards that share of the gauge at `speed` width units a second of real time. A lower target is reached
    /// at once.
    void SetTarget(float progress, float speed);
    /// Empties the gauge.
    void Deactivate();
    /// Pops the star after `delay` seconds of game time, with a sound unless `soundId` is empty.
    void Animate(float delay, float starAnimTime, float rotSpeed, std::string soundId);
    void Stop();

    float fill() const { return _mask->sizeDelta().x; }
    engine::Event<> updater;

private:
    void Fill();
    void SetWidth(float width);
    engine::Coroutine AnimateRoutine(float delay, float starAnimTime, float rotSpeed, std::string soundId);

    engine::Ref<engine::Transform> _selfTransform, _glow;
    engine::Ref<engine::RectTransform> _mask;
    engine::Ref<engine::ParticleSystem> _sfx;
    engine::Curve _easeType;
    util::RoutineHandle _animRoutine;
    float _target = 0;
    float _speed = 0;
};

}  // namespace glitzway::screens
