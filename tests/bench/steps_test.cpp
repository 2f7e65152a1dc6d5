#include <gtest/gtest.h>

#include "bench/measure.h"

namespace glitzway::tests {
namespace {

/// A level of each zone, whose scenery and obstacles differ.
constexpr int kZoneLevels[] = {6, 30, 60, 85};

/// What a run's step needs is kept from the steps before it: the median step of a run at its top speed allocates
/// nothing. Some steps do allocate, as a new stretch of track comes in, which shows that the count is live.
TEST(Steps, AllocateNothingInTheMedianInEveryZone) {
    for (int level : kZoneLevels) {
        const bench::StepFigures steps = bench::MeasureSteps({}, level);
        EXPECT_EQ(steps.allocations.Median(), 0) << "level " << level;
        EXPECT_GT(steps.allocations.Max(), 0) << "level " << level;
    }
}

}  // namespace
}  // namespace glitzway::tests
