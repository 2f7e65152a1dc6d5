#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "app/options.h"
#include "bench/measure.h"

namespace glitzway::bench {
namespace {

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Main(int argc, char** argv) {
    app::Options options;
    int level = 6;
    int interval = 5;
    CLI::App commandLine("Plays a level of Glitzway at its top speed, and prints what that costs.", "glitzway-bench");
    commandLine.add_option("--level", level, "The level to play")->capture_default_str();
    commandLine.add_option("--seed", options.engine.seed, "The same seed gives the same game")->type_name("N");
    commandLine.add_option("--draw-every", interval, "Steps from one measured frame to the next")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    if (!app::Parse(commandLine, argc, argv)) return;

    const StepFigures steps = MeasureSteps(options, level);
    fmt::print("steps={}\n", steps.microseconds.count());
    fmt::print("step_median_us={:.1f}\n", steps.microseconds.Median());
    fmt::print("step_p99_us={:.1f}\n", steps.microseconds.Percentile(99));
    fmt::print("step_allocations_median={}\n", steps.allocations.Median());
    std::fflush(stdout);

    const FrameFigures frames = MeasureFrames(options, level, interval);
    fmt::print("frames={}\n", frames.milliseconds.count());
    fmt::print("frame_median_ms={:.2f}\n", frames.milliseconds.Median());
    fmt::print("frame_p99_ms={:.2f}\n", frames.milliseconds.Percentile(99));
    fmt::print("triangles_max={}\n", frames.triangles.Max());
    fmt::print("draw_calls_max={}\n", frames.drawCalls.Max());
    fmt::print("peak_rss_mb={:.1f}\n", PeakResidentMegabytes());
}

}  // namespace
}  // namespace glitzway::bench

int main(int argc, char** argv) {
    try {
        glitzway::bench::Main(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "glitzway-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
