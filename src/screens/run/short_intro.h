#pragma once

#include "engine/scene/behaviour.h"

namespace glitzway::screens {

/// The second before every run but the tutorial's: the runner notices the paparazzi, and is off.
class ShortIntro : public engine::Behaviour {
public:
    /// Seconds of game time from the scene's start, or a restart, to the run's.
    float waitDuration = 1;

    void Describe(engine::Fields& fields) override { fields("waitDuration", waitDuration); }
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Arm();

    /// Empty once the run has started.
    std::optional<float> _timer;
};

}  // namespace glitzway::screens
