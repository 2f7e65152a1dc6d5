#include "bench/screens.h"

#include <gtest/gtest.h>

#include "bench/measure.h"

namespace glitzway::tests {
namespace {

/// How many times a run's processor time a frame of a screen may take: enough for the wander of a busy machine, on
/// which the first result, the dearest screen, reads up to about twice the run, and too little for a screen that
/// draws its whole picture several times over, as the result did at three to five times the run when it drew the
/// run's whole world under its panel in every frame.
constexpr double kMostOfARun = 3;
constexpr int kFrames = 20;

/// No screen of the first hour costs much more to draw than the run that it leads to, at either size: a model drawn
/// for each of several cameras, a full-screen layer under another, or a picture made afresh each frame shows here.
TEST(Screens, CostNoMoreThanARun) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' checks cost the run's game code far more than the screens' drawing, so their "
                    "times compare nothing that a release build does";
#endif
    for (const engine::PixelSize& size : {engine::PixelSize(540, 960), engine::PixelSize(1080, 1920)}) {
        app::Options options;
        options.size = size;
        const double run = bench::MeasureFrames(options, 6, 5).cpuMilliseconds.Median();
        for (const bench::ScreenFigures& screen : bench::MeasureScreens(options, kFrames)) {
            const double cost = screen.cpuMilliseconds.Median();
            std::printf("%dx%d %s %.1f ms against the run's %.1f\n", size.x, size.y, screen.name.c_str(), cost, run);
            EXPECT_LT(cost, run * kMostOfARun) << size.x << "x" << size.y << " " << screen.name << ": " << cost
                                               << " ms a frame, against the run's " << run;
        }
    }
}

}  // namespace
}  // namespace glitzway::tests
