/*
 * Feeds the pacer made-up clock times and counts the fixed steps it hands out.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace glitzway::engine {
namespace {

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplay) {
    for (const int refreshRate : {20, 50, 60, 144}) {
        FramePacer pacer(0);
        int steps = 0;
        // Ten seconds of frames: at 20 a second each must yield about three steps, at 144 many
        // yield none.
        for (int frame = 0; frame < refreshRate * 10; ++frame) steps += pacer.TakeSteps(double(frame) / refreshRate);
        EXPECT_NEAR(steps, 600, 3) << refreshRate;
    }
}

TEST(FramePacer, TakesOneStepAFrameThroughJitterAndLetsAStallGo) {
    FramePacer pacer(0);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(pacer.TakeSteps(frame * FramePacer::kStep + (frame % 2 ? -0.002 : 0.002)), 1) << frame;
    }
    EXPECT_EQ(pacer.TakeSteps(30), FramePacer::kMostStepsAtOnce);
    // The time beyond the cap was dropped at the stall, so nothing is left to catch up.
    EXPECT_EQ(pacer.TakeSteps(30), 0);
}

}  // namespace
}  // namespace glitzway::engine
