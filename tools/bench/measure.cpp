#include "bench/measure.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

#include "app/contexts/wiring_root.h"
#include "bench/allocations.h"
#include "bench/screens.h"
#include "data/economy/inventory_state_model.h"
#include "data/match/match_state_model.h"
#include "drive/autoplay/autoplay.h"
#include "drive/campaign.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/base/temp_folder.h"
#include "engine/base/time.h"
#include "engine/graphics/frame_renderer.h"
#include "presentation/loading/level_loader.h"
#include "runner/events/core_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"

namespace glitzway::bench {
namespace {

using namespace runner;
using drive::Driver;
using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::duration<double, std::micro>;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Takes one step of the run, and whatever readings it wants.
using Meter = std::function<void(Driver& driver, const Driver::GameStep& step)>;

/// As a player who has already chosen a character, and whose map has the level open: the bench starts the run as the
/// briefing's Play does, so that it may time any level without first winning those before it.
void StartLevel(Driver& driver, int level) {
    engine::Injected<data::MatchStateModel> match;
    engine::Injector inject(app::WiringRoot::Find()->gameContext()->injectionBinder());
    inject(match);
    match->StartMatchInLevel(std::to_string(level));
    presentation::LevelLoader::LoadLevel();
    std::istringstream script("wait-scene Game\n");
    drive::RunScript(driver, script, "opening the level");
}

void OpenLevel(Driver& driver, int level) {
    std::istringstream opening("wait-scene Map\nstep 60\n");
    drive::RunScript(driver, opening, "starting the game");
    engine::Injected<data::InventoryStateModel> inventory;
    engine::Injector inject(app::WiringRoot::Find()->gameContext()->injectionBinder());
    inject(inventory);
    if (inventory->IncreaseQuantity("char.girl", 1)) inventory->SetItemInUse("char.girl");
    StartLevel(driver, level);
}

bool IsRunning() {
    // The control flag outlives the run, and is still up on the map.
    return GameRuntime::Runtime && PlayerController::CanControl() && engine::Time::timeScale() == 1;
}

/// Calls for the level's next speed-up as soon as the last is over, instead of after its cooldown.
class Throttle {
public:
    /// Once a step. Answers whether the run has reached its top speed.
    bool Open() {
        const GameRuntime& run = *GameRuntime::Runtime;
        if (run.speed() >= run.currentLevelConfig().speedRange.max) return true;
        if (std::exchange(_lastSpeed, run.speed()) == run.speed()) CoreEventManager::Events->gameSpeedUp();
        return false;
    }

private:
    float _lastSpeed = 0;
};

/// Hurries each run of the level to its top speed, and hands the meter the steps taken at that speed.
void MeterTopSpeed(Driver& driver, const Meter& meter) {
    driver.WrapSteps([&driver, meter, throttle = Throttle()](const Driver::GameStep& step) mutable {
        if (!IsRunning() || !throttle.Open()) return step();
        meter(driver, step);
    });
}

/// Draws one step in every `interval`, and waits for its last pixel.
void Draw(Driver& driver, const Driver::GameStep& step, int interval) {
    step();
    if (driver.steps() % interval != 0) return;
    engine::FrameRenderer& renderer = driver.Renderer();
    renderer.Draw(renderer.hasGpu());
    renderer.Finish();
}

/// What the process holds in memory now, as the system counts it.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Play(app::Options options, int level, const Meter& meter) {
    const engine::TempFolder saves;
    options.engine.dataFolder = saves.path();
    Driver driver(options, std::cerr);
    OpenLevel(driver, level);
    MeterTopSpeed(driver, meter);
    const int stars = drive::Autoplay(driver);
    if (stars < Objective::kAllStars) throw std::runtime_error(fmt::format("the run ended with {} stars", stars));
    driver.Quit();
}

}  // namespace

double MeasureGrowth(app::Options options, int level, int runs, int warmRuns, int interval) {
    const engine::TempFolder saves;
    options.engine.dataFolder = saves.path();
    Driver driver(options, std::cerr);
    OpenLevel(driver, level);
    MeterTopSpeed(driver, [interval](Driver& driver, const Driver::GameStep& step) { Draw(driver, step, interval); });
    double warm = 0;
    for (int run = 1; run <= runs; ++run) {
        if (run > 1) StartLevel(driver, level);
        drive::LeaveRun(driver);
        driver.output() << fmt::format("run {}: {:.1f} MB resident\n", run, ResidentMegabytes());
        if (run == warmRuns) warm = ResidentMegabytes();
    }
    const double growth = ResidentMegabytes() - warm;
    driver.Quit();
    return growth;
}

StepFigures MeasureSteps(const app::Options& options, int level) {
    StepFigures figures;
    Play(options, level, [&](Driver&, const Driver::GameStep& step) {
        figures.speed = GameRuntime::Runtime->speed();
        const std::int64_t allocationsBefore = AllocationCount();
        const Clock::time_point start = Clock::now();
        step();
        const Microseconds taken = Clock::now() - start;
        figures.allocations.Add(static_cast<double>(AllocationCount() - allocationsBefore));
        figures.microseconds.Add(taken.count());
    });
    return figures;
}

FrameFigures MeasureFrames(const app::Options& options, int level, int interval) {
    FrameFigures figures;
    Play(options, level, [&](Driver& driver, const Driver::GameStep& step) {
        if (driver.steps() % interval != 0) return step();
        engine::FrameRenderer& renderer = driver.Renderer();
        const Clock::time_point start = Clock::now();
        const double cpuStart = ProcessCpuMilliseconds();
        step();
        renderer.Draw(renderer.hasGpu());
        renderer.Finish();
        figures.cpuMilliseconds.Add(ProcessCpuMilliseconds() - cpuStart);
        figures.milliseconds.Add(Milliseconds(Clock::now() - start).count());
        figures.triangles.Add(renderer.statistics().triangles);
        figures.drawCalls.Add(renderer.statistics().drawCalls);
    });
    return figures;
}

}  // namespace glitzway::bench
