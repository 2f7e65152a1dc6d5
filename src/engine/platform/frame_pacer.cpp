#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace glitzway::engine {
namespace {

/// A step may come this much early, so that the jitter of a 60 Hz display does not give it two steps in one
/// frame and none in the next.
constexpr double kTolerance = 0.003;

}  // namespace

int FramePacer::TakeSteps(double now) {
    if (now < _nextStep - kTolerance) return 0;
    _nextStep = std::max(_nextStep, now - (kMostStepsAtOnce - 0.5) * kStep);
    const int steps = 1 + static_cast<int>((now - _nextStep) / kStep);
    _nextStep += steps * kStep;
    return steps;
}

}  // namespace glitzway::engine
