/*
 * Reads the command line, runs the measurements one after another and prints each figure as a line
 * of name=value. Steps come first, then frames, screens, the start of a returning player and,
 * unless it is turned off, the growth of memory. With the hidden options the same program measures
 * a single start and stops there. Errors from anywhere end up in main, which prints them to stderr
 * and returns a failure code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "app/options.h"
#include "bench/measure.h"
#include "bench/screens.h"
#include "bench/start.h"
#include "engine/base/temp_folder.h"

namespace glitzway::bench {
namespace {

/// Steps from one drawn frame to the next while the memory's growth is watched: often enough that whatever drawing
/// keeps is kept, seldom enough that fifty runs take minutes.
constexpr int kGrowthInterval = 30;
/// Frames drawn of each screen, once it has settled.
constexpr int kScreenFrames = 40;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the highest value since the process began and never
    // falls.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Main(int argc, char** argv) {
    app::Options options;
    int level = 6;
    int interval = 5;
    int runs = 60;
    int warmRuns = 10;
    std::string returning;
    double launchedAt = 0;
    CLI::App commandLine("Plays a level of Glitzway at its top speed, and prints what that costs.", "glitzway-bench");
    commandLine.add_option("--level", level, "The level to play")->capture_default_str();
    commandLine.add_option("--seed", options.engine.seed, "The same seed gives the same game")->type_name("N");
    // Frames are picked by the remainder of the step count divided by this number, so it must not
    // be 0.
    commandLine.add_option("--draw-every", interval, "Steps from one measured frame to the next")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine
        .add_option("--runs", runs, "Runs of the level in one game, to see whether its memory grows; 0 for none")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    commandLine.add_option("--warm-runs", warmRuns, "Runs before the memory counts as settled")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { options.size = app::ParseSize(size); },
            "The size of the screen (540x960)")
        ->type_name("WxH");
    // The timed start of a returning player runs in a process of its own, started by the bench itself.
    commandLine.add_option("--returning", returning)->group("");
    commandLine.add_option("--launched-at", launchedAt)->group("");
    if (!app::Parse(commandLine, argc, argv)) return;
    if (!returning.empty()) {
        options.engine.dataFolder = returning;
        // Must come before the measurements below, or the process started for one figure would run
        // them all.
        return MeasureStartHere(options, level, launchedAt);
    }
    // Growth is counted from the end of the last warm run, so at least one run must follow it: 60
    // and 10 leave 50, while 10 and 10 are refused. Checked here, before minutes are spent on the
    // other figures.
    if (runs > 0 && runs <= warmRuns) throw std::runtime_error("--runs must be more than --warm-runs");

    const StepFigures steps = MeasureSteps(options, level);
    fmt::print("top_speed={:g}\n", steps.speed);
    fmt::print("steps={}\n", steps.microseconds.count());
    fmt::print("step_median_us={:.1f}\n", steps.microseconds.Median());
    fmt::print("step_p99_us={:.1f}\n", steps.microseconds.Percentile(99));
    fmt::print("step_allocations_median={}\n", steps.allocations.Median());
    // Output to a pipe or a file is held back in a buffer. Flushing after each group lets a reader
    // see the figures that are done while the next ones are measured.
    std::fflush(stdout);

    const FrameFigures frames = MeasureFrames(options, level, interval);
    fmt::print("frames={}\n", frames.milliseconds.count());
    fmt::print("frame_median_ms={:.2f}\n", frames.milliseconds.Median());
    fmt::print("frame_p99_ms={:.2f}\n", frames.milliseconds.Percentile(99));
    fmt::print("frame_cpu_median_ms={:.2f}\n", frames.cpuMilliseconds.Median());
    fmt::print("triangles_max={}\n", frames.triangles.Max());
    fmt::print("draw_calls_max={}\n", frames.drawCalls.Max());
    // Covers everything up to here, steps and frames alike, but not the screens or the later
    // games, which would raise it if they came first.
    fmt::print("peak_rss_mb={:.1f}\n", PeakResidentMegabytes());
    std::fflush(stdout);

    for (const ScreenFigures& screen : MeasureScreens(options, kScreenFrames)) {
        fmt::print("screen_{}_median_ms={:.2f}\n", screen.name, screen.milliseconds.Median());
        fmt::print("screen_{}_cpu_median_ms={:.2f}\n", screen.name, screen.cpuMilliseconds.Median());
    }
    std::fflush(stdout);

    // The folder must last until the timed start is over, since that start uses the save which the
    // next line puts there.
    const engine::TempFolder saves;
    MakeReturningPlayer(options, saves.path());
    const StartFigures start = MeasureStart(options, saves.path(), level);
    fmt::print("start_to_map_ms={:.0f}\n", start.startToMapMs);
    fmt::print("tap_to_run_ms={:.0f}\n", start.tapToRunMs);
    std::fflush(stdout);

    if (runs == 0) return;
    fmt::print("rss_growth_mb={:.1f}\n", MeasureGrowth(options, level, runs, warmRuns, kGrowthInterval));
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
