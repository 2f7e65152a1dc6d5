#pragma once

#include "engine/base/time.h"

namespace glitzway::engine {

/// Says how many steps of the fixed rate are due, whatever the display's rate is. A machine that falls further
/// behind than a few steps lets that time go, and the game slows down instead of lurching. Times are in seconds.
class FramePacer {
public:
    static constexpr double kStep = 1.0 / Time::kStepsPerSecond;
    static constexpr int kMostStepsAtOnce = 5;

    explicit FramePacer(double now) : _nextStep(now) {}

    /// The steps to take now, which count as taken.
    int TakeSteps(double now);
    double nextStep() const { return _nextStep; }

private:
    double _nextStep;
};

}  // namespace glitzway::engine
