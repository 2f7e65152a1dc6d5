#include "bench/screens.h"

#include <gtest/gtest.h>

#include "bench/measure.h"

namespace glitzway::tests {
namespace {

/// How many times a run's processor time a frame of a screen may take: enough for the wander of a busy machine,
/// far too little for a screen that draws its whole picture several times over.
constexpr double kMostOfARun = 3;
constexpr int kFrames = 20;

/// No screen of the first hour costs much more to draw than the run that it leads to, at either size: a model drawn
/// for each of several cameras, a full-screen layer under another, or a picture made afresh each frame shows here.
TEST(Screens, CostNoMoreThanARun) {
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
