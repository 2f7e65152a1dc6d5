#include <gtest/gtest.h>

#include "bench/measure.h"

namespace glitzway::tests {
namespace {

/// A level of each zone, whose scenery and obstacles differ.
constexpr int kZoneLevels[] = {6, 30, 60, 85};
/// The aim for a step's median, in microseconds: four times what a release build takes on a quiet machine, which a
/// busy one stays under, and a tenth of what a step took when each frame searched the whole scene for the road ahead.
constexpr double kMostForAStep = 200;

/// What a run's step needs is kept from the steps before it: the median step of a run at its top speed allocates
/// nothing, and takes a small part of a frame. Some steps do allocate, as a new stretch of track comes in, which shows
/// that the count is live.
TEST(Steps, AllocateNothingInTheMedianInEveryZoneAndKeepToTheAim) {
    for (int level : kZoneLevels) {
        const bench::StepFigures steps = bench::MeasureSteps({}, level);
        EXPECT_EQ(steps.allocations.Median(), 0) << "level " << level;
        EXPECT_GT(steps.allocations.Max(), 0) << "level " << level;
#ifdef NDEBUG
        // Only an optimised build's: unoptimised, and checked by the sanitizers, the game code takes many times longer.
        EXPECT_LT(steps.microseconds.Median(), kMostForAStep) << "level " << level;
#endif
    }
}

}  // namespace
}  // namespace glitzway::tests
