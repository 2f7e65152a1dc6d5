#pragma once

#include "engine/scene/behaviour.h"

namespace glitzway::screens {

/// The second before every run but the tutorial's: the runner notices the paparazzi, and is off.
class ShortIntro : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Arm();

    /// Empty once the run has started.
    std::optional<float> _timer;
};

}  // namespace glitzway::screens
