#include "bench/measure.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "app/contexts/wiring_root.h"
#include "bench/allocations.h"
#include "data/economy/inventory_state_model.h"
#include "data/match/match_state_model.h"
#include "drive/autoplay/autoplay.h"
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
void OpenLevel(Driver& driver, int level) {
    std::istringstream opening("wait-scene Map\nstep 60\n");
    drive::RunScript(driver, opening, "starting the game");
    engine::Injected<data::InventoryStateModel> inventory;
    engine::Injected<data::MatchStateModel> match;
    engine::Injector inject(app::WiringRoot::Find()->gameContext()->injectionBinder());
    inject(inventory);
    inject(match);
    if (inventory->IncreaseQuantity("char.girl", 1)) inventory->SetItemInUse("char.girl");
    match->StartMatchInLevel(std::to_string(level));
    presentation::LevelLoader::LoadLevel();
    std::istringstream script("wait-scene Game\n");
    drive::RunScript(driver, script, "opening the level");
}

bool IsRunning() {
    return PlayerController::CanControl() && engine::Time::timeScale() == 1;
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

void Play(app::Options options, int level, const Meter& meter) {
    const engine::TempFolder saves;
    options.engine.dataFolder = saves.path();
    Driver driver(options, std::cerr);
    OpenLevel(driver, level);
    Throttle throttle;
    driver.WrapSteps([&](const Driver::GameStep& step) {
        if (!IsRunning() || !throttle.Open()) return step();
        meter(driver, step);
    });
    const int stars = drive::Autoplay(driver);
    if (stars < Objective::kAllStars) throw std::runtime_error(fmt::format("the run ended with {} stars", stars));
    driver.Quit();
}

}  // namespace

StepFigures MeasureSteps(const app::Options& options, int level) {
    StepFigures figures;
    Play(options, level, [&](Driver&, const Driver::GameStep& step) {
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
        step();
        renderer.Draw(renderer.hasGpu());
        renderer.Finish();
        figures.milliseconds.Add(Milliseconds(Clock::now() - start).count());
        figures.triangles.Add(renderer.statistics().triangles);
        figures.drawCalls.Add(renderer.statistics().drawCalls);
    });
    return figures;
}

}  // namespace glitzway::bench
