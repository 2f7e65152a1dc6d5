#include "drive/autoplay/autoplay.h"

#include <stdexcept>

#include "drive/autoplay/planner.h"
#include "drive/autoplay/wishes.h"
#include "drive/driver.h"
#include "engine/input/screen.h"
#include "runner/hud/i_run_hud.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"

namespace glitzway::drive {
namespace {

using namespace runner;
using enum PlayerCommands;

/// Two and a half seconds.
constexpr int kBeatsInSight = 30;
/// What is seen cannot change the next beats' swipes. With a swipe's own lag, that is a reaction of 0.22 seconds.
constexpr int kReactionBeats = 2;
constexpr int kBeatsBetweenLooks = 2;
/// The tutorial's swipe is given once time has slowed this much.
constexpr float kNearlyStopped = 0.1f;
constexpr int kLongestRun = 10 * 60 * engine::Time::kStepsPerSecond;

void PlayBeat(Driver& driver, PlayerCommands command) {
    if (command == NONE) return driver.Step(kBeatFrames);
    driver.Swipe({(command == TURN_RIGHT) - (command == TURN_LEFT), (command == JUMP) - (command == ROLL)});
}

bool IsSteerable(const PlayerController& player) {
    return player.playerHasState(PlayerState::RUN) && !player.playerHasState(PlayerState::INPUT_DISABLED) &&
           PlayerController::CanControl();
}

/// Plays a few beats, the first of which are already settled, and answers those that are settled after them.
Plan Steer(Driver& driver, const Plan& settled) {
    const Wishes wishes(GameRuntime::Runtime->currentObjective().description());
    const Course course = SurveyCourse(kBeatsInSight * kBeatFrames, wishes);
    const Plan plan = FindPlan(Ghost(course, wishes), settled, kBeatsInSight);

    const auto unplayed = plan.begin() + kBeatsBetweenLooks;
    std::for_each(plan.begin(), unplayed, [&](PlayerCommands command) { PlayBeat(driver, command); });
    return {unplayed, unplayed + kReactionBeats};
}

/// Whatever holds the run up: a lesson waits for its swipe, an early level's banner for a tap, a revive for a no.
void Wait(Driver& driver, const PlayerController& player) {
    if (IRunHud::instance->state() == HudState::REVIVE1) return driver.PressKey(engine::KeyCode::Escape);
    const bool isStopped = engine::Time::timeScale() < kNearlyStopped;
    if (isStopped && IRunHud::instance->state() == HudState::OBJECTIVE) return driver.Tap(engine::Screen::size() / 2.f);
    PlayBeat(driver, isStopped ? player.tutorialFilter().value_or(NONE) : NONE);
}

}  // namespace

int Autoplay(Driver& driver, int enough, const std::function<bool()>& until) {
    return AutoplayTimed(driver, enough, until).stars;
}

PlayedRun AutoplayTimed(Driver& driver, int enough, const std::function<bool()>& until) {
    driver.WaitUntil([] { return PlayerController::player && IRunHud::instance; }, "a run");
    const int deadline = driver.steps() + kLongestRun;
    const Plan still(kReactionBeats, NONE);
    Plan settled = still;
    PlayedRun played;
    while (IRunHud::instance->state() != HudState::RUN_OVER && !(until && until())) {
        const Objective& objective = GameRuntime::Runtime->currentObjective();
        if (objective.stars() > static_cast<int>(played.starSeconds.size()))
            played.starSeconds.push_back(GameRuntime::Runtime->runDuration());
        if (driver.steps() > deadline) throw std::runtime_error("the run does not end");
        const PlayerController& player = *PlayerController::player;
        const bool careless = GameRuntime::Runtime->currentObjective().stars() >= enough;
        if (careless && IsSteerable(player) && engine::Time::timeScale() == 1) {
            settled = still;
            PlayBeat(driver, NONE);
        } else if (IsSteerable(player) && !player.tutorialFilter() && engine::Time::timeScale() == 1) {
            settled = Steer(driver, settled);
        } else {
            settled = still;
            Wait(driver, player);
        }
    }
    played.stars = GameRuntime::Runtime->currentObjective().stars();
    return played;
}

}  // namespace glitzway::drive
