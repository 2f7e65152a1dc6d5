/*
 * Measures how long a frame takes on each of the game's screens. One new game is led from screen
 * to screen by short scripts, and at each stop a number of frames is stepped, drawn and timed. The
 * driver carries its state from one screen to the next, so the order of the table is part of the
 * measurement.
 */
#include "bench/screens.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <sstream>

#include "drive/autoplay/autoplay.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/base/temp_folder.h"
#include "engine/graphics/frame_renderer.h"

namespace glitzway::bench {
namespace {

using drive::Driver;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Each screen is reached as a player would, and then left to settle: panels pop in, counts count up.
struct Screen {
    const char* name;
    const char* reaching;
};

// Each script starts where the one before it stopped: the result is reached by a tap on the choice
// screen, and the settings by first going back from the shop.
constexpr Screen kScreens[] = {
    {"choice", "wait-scene Map\nwait-text Choose your star\nstep 90\n"},
    // As it counts up, before the fame level-up comes over it.
    {"result", "tap Stella\nwait-scene Game\nautoplay\nstep 50\n"},
    {"level-up", "wait-text Fame level up!\nstep 200\n"},
    {"map", "tap Continue\nstep 30\ntap Continue\nwait-scene Map\nwait-text Collect\nstep 30\ntap Collect\nstep 120\n"},
    {"shop", "tap Bottom/Shop\nwait-text Upgrade the Magnet\nstep 90\n"},
    {"settings", "key back\nstep 90\ntap Top/Settings\nstep 90\n"},
    {"briefing", "key back\nstep 60\ntap Level2\nstep 120\n"},
};

ScreenFigures Measure(Driver& driver, const char* name, int frames) {
    ScreenFigures figures{name, {}, {}};
    engine::FrameRenderer& renderer = driver.Renderer();
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ProcessCpuMilliseconds();
        driver.Step();
        renderer.Draw(renderer.hasGpu());
        // Without this wait the clocks could stop before the drawing is done.
        renderer.Finish();
        figures.cpuMilliseconds.Add(ProcessCpuMilliseconds() - cpuStart);
        figures.milliseconds.Add(Milliseconds(Clock::now() - start).count());
    }
    return figures;
}

}  // namespace

// The clock adds up all threads of the process, so the result can exceed the time that has passed.
// 2 seconds and 500000000 nanoseconds give 2500.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::vector<ScreenFigures> MeasureScreens(const app::Options& options, int frames) {
    // Declared before the driver, so that the folder is removed only after the driver is gone.
    const engine::TempFolder saves;
    app::Options newPlayer = options;
    // An empty folder makes this a new player, who is shown the choice that the first script waits
    // for.
    newPlayer.engine.dataFolder = saves.path();
    Driver driver(newPlayer, std::cerr);
    std::vector<ScreenFigures> figures;
    for (const Screen& screen : kScreens) {
        std::istringstream script(screen.reaching);
        drive::RunScript(driver, script, screen.name);
        // Measuring also steps the game, so the next script begins that many frames later.
        figures.push_back(Measure(driver, screen.name, frames));
    }
    driver.Quit();
    return figures;
}

}  // namespace glitzway::bench
