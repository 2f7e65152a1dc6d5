#include "bench/start.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/contexts/wiring_root.h"
#include "app/game.h"
#include "drive/campaign.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/base/application.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/input/input_queue.h"
#include "engine/input/keys.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "presentation/loading/level_loader.h"
#include "runner/config/map_config_model.h"
#include "screens/briefing/start_level_screen.h"

extern char** environ;

namespace glitzway::bench {
namespace {

using namespace engine;

/// Long enough for anything that the map shows of itself, and for the briefing's entrance.
constexpr double kSettleSeconds = 1.5;
/// Longer than any start or load that is worth a figure.
constexpr double kMostSeconds = 60;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Buttons that close what a returning player finds over the map: an advert, a prize, a prompt.
constexpr std::string_view kAnswers[] = {"Continue", "Collect", "Just collect", "Awesome!", "Great", "Later", "OK"};

bool CanTap(std::string_view target) {
    try {
        drive::PointToTap(target);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// The game in its main loop, with an offscreen window: steps are due at sixty a second of the wall clock, and every
/// advance is drawn and waited for, as the window's own loop does.
class RealTimeGame {
public:
    explicit RealTimeGame(const app::Options& options) : _game(options), _window(Window::OpenOffscreen()) {
        _window->FitScreen();
        _game.Start();
        _pacer = FramePacer(Now());
    }

    /// Runs until `done` holds after a drawn frame, and answers when that frame was finished.
    double RunUntil(const std::function<bool()>& done, std::string_view what) {
        const double deadline = Now() + kMostSeconds;
        for (;;) {
            if (Now() > deadline) throw std::runtime_error(fmt::format("waited in vain for {}", what));
            const int steps = _pacer.TakeSteps(Now());
            if (steps == 0) {
                std::this_thread::sleep_for(std::chrono::duration<double>(_pacer.nextStep() - Now()));
                continue;
            }
            const double stepping = Now();
            for (int step = 0; step < steps; ++step) _game.engine().Step();
            const double drawing = Now();
            _window->ShowFrame();
            _window->renderer().Finish();
            Trace(stepping, drawing, steps);
            if (done()) return Now();
        }
    }

    /// On the standard error, for whoever looks for where the time goes: each change of scene, and each advance that
    /// kept the game from its next frame.
    void Trace(double stepping, double drawing, int steps) {
        const double now = Now();
        if (Scenes::activeName() != _scene) {
            _scene = Scenes::activeName();
            fmt::print(stderr, "{:.0f} ms: scene {}\n", (stepping - _started) * 1000, _scene);
        }
        if (now - stepping > FramePacer::kStep) {
            fmt::print(stderr, "{:.0f} ms: {} steps in {:.0f} ms, drawn in {:.0f} ms\n", (stepping - _started) * 1000,
                       steps, (drawing - stepping) * 1000, (now - drawing) * 1000);
        }
    }

    void RunFor(double seconds) {
        const double end = Now() + seconds;
        RunUntil([end] { return Now() >= end; }, "time to pass");
    }

    /// A press, and its release in a later frame. Answers when the release was handed to the game.
    double Tap(Vec2 position) {
        InputQueue& input = Static<InputQueue>();
        input.Press(position);
        const std::size_t frame = _frames;
        RunUntil([&] { return ++_frames > frame; }, "the press");
        input.Release(position);
        return Now();
    }

    void PressBack() {
        InputQueue& input = Static<InputQueue>();
        input.PressKey(KeyCode::Escape);
        input.ReleaseKey(KeyCode::Escape);
    }

    /// Answers what stands over the map, as a player would, until its own buttons can be tapped.
    void FreeMap() {
        for (int tries = 0; !CanTap("Top/Settings"); ++tries) {
            if (tries == 10) throw std::runtime_error("something stays over the map");
            const auto answer = std::ranges::find_if(kAnswers, CanTap);
            if (answer != std::end(kAnswers)) {
                Tap(drive::PointToTap(*answer));
            } else {
                PressBack();
            }
            RunFor(kSettleSeconds);
        }
    }

    void Quit() { _game.engine().Quit(); }

private:
    /// Traced times count from here, before the game is made.
    double _started = Now();
    app::Game _game;
    std::unique_ptr<Window> _window;
    FramePacer _pacer{0};
    std::size_t _frames = 0;
    std::string _scene;
};

std::string LevelId(int level) {
    Injected<runner::MapConfigModel> map;
    Injector inject(app::WiringRoot::Find()->gameContext()->injectionBinder());
    inject(map);
    const std::optional<std::string> id = map->GetLevelName(level);
    if (!id) throw std::runtime_error(fmt::format("the map has no level {}", level));
    return *id;
}

double ReadFigure(const std::string& output, std::string_view name) {
    const std::string key = fmt::format("{}=", name);
    const std::size_t at = output.find(key);
    if (at == std::string::npos) throw std::runtime_error(fmt::format("the timed start printed no {}", name));
    return std::stod(output.substr(at + key.size()));
}

}  // namespace

void MakeReturningPlayer(app::Options options, const std::filesystem::path& saves) {
    options.engine.dataFolder = saves;
    // The timed start reads the calendar's clock, and must find its saves made today.
    options.engine.virtualUtcStart =
        DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(std::time(nullptr)));
    drive::Driver driver(options, std::cerr);
    drive::Campaign(driver, 2);
    driver.Quit();
}

StartFigures MeasureStart(const app::Options& options, const std::filesystem::path& saves, int level) {
    const double launchedAt = Now();
    std::vector<std::string> arguments{"glitzway-bench",
                                       "--level",
                                       std::to_string(level),
                                       "--returning",
                                       saves.string(),
                                       "--launched-at",
                                       fmt::format("{:.6f}", launchedAt)};
    if (options.engine.seed) {
        arguments.insert(arguments.end(), {"--seed", std::to_string(*options.engine.seed)});
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe for the timed start");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("cannot start the program again for the timed start");
    }
    std::string output;
    char buffer[256];
    for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, count);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the timed start failed");
    return {.startToMapMs = ReadFigure(output, "start_to_map_ms"), .tapToRunMs = ReadFigure(output, "tap_to_run_ms")};
}

void MeasureStartHere(const app::Options& options, int level, double launchedAt) {
    RealTimeGame game(options);
    // A scene's objects start, and are first drawn, in the frame after the one that loaded it.
    const auto isActive = [](std::string_view scene) {
        return [scene] { return Scenes::activeName() == scene && Time::timeSinceLevelLoad() > 0; };
    };
    const auto uncovered = [] {
        return !(presentation::LevelLoader::Loader && presentation::LevelLoader::Loader->isSwitching());
    };
    const double onMap = game.RunUntil(isActive("Map"), "the map");
    fmt::print("start_to_map_ms={:.0f}\n", (onMap - launchedAt) * 1000);
    const double mapSeen = game.RunUntil(uncovered, "the map in sight");
    fmt::print(stderr, "{:.0f} ms after the start: the map in sight, the loading screen gone\n",
               (mapSeen - launchedAt) * 1000);

    game.RunFor(kSettleSeconds);
    game.FreeMap();
    const Ref<screens::StartLevelScreen> briefing = FindObjectOfType<screens::StartLevelScreen>();
    if (!briefing) throw std::runtime_error("the map has no briefing");
    briefing->ShowScreen(LevelId(level));
    game.RunFor(kSettleSeconds);
    const double tapped = game.Tap(drive::PointToTap("Play"));
    const double drawn = game.RunUntil(isActive("Game"), "the run");
    fmt::print(stderr, "{:.0f} ms after the tap: the run's first frame, under the loading screen\n",
               (drawn - tapped) * 1000);
    // The run is in sight once the loading screen over it has gone.
    const auto inSight = [inRun = isActive("Game"), uncovered] { return inRun() && uncovered(); };
    const double seen = game.RunUntil(inSight, "the run in sight");
    fmt::print("tap_to_run_ms={:.0f}\n", (seen - tapped) * 1000);
    std::fflush(stdout);
    game.Quit();
}

}  // namespace glitzway::bench
