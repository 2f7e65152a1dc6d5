/*
 * Owns the running game and moves it one fixed step at a time, with input queued between steps.
 * Gestures, waits and skips all come down to Step, which also collects exceptions from callbacks
 * and starts the game again when it has quit. Options, random choices, the step count and the
 * offscreen window belong to the driver and outlive each game; the date and seed are carried over
 * by Restart.
 */
#include "drive/driver.h"

#include <chrono>
#include <ostream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "app/game.h"
#include "drive/sound_recording.h"
#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "engine/net/web.h"
#include "engine/platform/window.h"

namespace glitzway::drive {
namespace {

using namespace engine;

constexpr std::uint64_t kDefaultSeed = 1;
/// In parts of the screen: clear of the buttons along its top and bottom.
constexpr Vec2 kSwipeStart{0.5f, 0.45f};
constexpr float kSwipeLength = 0.25f;
constexpr int kSwipeFrames = 3;

DateTime DefaultDate() {
    return {2030, 3, 12, 12};
}

InputQueue& Queue() {
    return Static<InputQueue>();
}

// Such exceptions are collected by the console and do not reach the driver by themselves. Taking
// them empties the list, and the first one is reported.
void ThrowUncaught() {
    const std::vector<std::string> uncaught = Console().TakeUncaught();
    if (!uncaught.empty()) throw std::runtime_error("an exception left a callback: " + uncaught.front());
}

}  // namespace

Driver::Driver(app::Options options, std::ostream& output, const std::filesystem::path& soundFile)
    : _options(std::move(options)), _output(output) {
    // Made before Start, which connects the game's mix to it.
    if (!soundFile.empty()) _sound = std::make_unique<SoundRecording>(soundFile, AudioDevice::kRenderedRate);
    EngineSettings& settings = _options.engine;
    settings.seed = settings.seed.value_or(kDefaultSeed);
    settings.virtualUtcStart = settings.virtualUtcStart.value_or(DefaultDate());
    // What plays here is a test, and fails on a broken rule of the game's own.
    settings.strictChecks = true;
    // The game's own seed with its bits inverted: just as repeatable, but a different seed, so the
    // player's choices do not mirror the game's numbers.
    _random = RandomStream(~*settings.seed);
    Start();
}

Driver::~Driver() = default;

void Driver::Start() {
    _game = std::make_unique<app::Game>(_options);
    // Connected before the game starts, so that sounds of its first moments are recorded too.
    if (_sound) Static<AudioOutput>().OpenRenderedDevice([this](std::span<const float> mix) { _sound->Append(mix); });
    _game->Start();
    _focused = true;
}

void Driver::Quit() {
    _game->engine().Quit();
    ThrowUncaught();
    ThrowFailedStart();
}

void Driver::ThrowFailedStart() const {
    if (const std::optional<std::string> failure = _game->failure()) throw std::runtime_error(*failure);
}

// The order matters. The old game saves first; then the date and a new seed are taken for the next
// one. It is destroyed before Start, which would otherwise build the new game while the old one
// still exists and may hold the data folder.
void Driver::Restart() {
    Quit();
    _options.engine.virtualUtcStart = Time::utcNow();
    _options.engine.seed = _random.Next();
    _game.reset();
    Start();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame, ++_steps) {
        if (_focused) {
            _stepWrapper([this] { _game->engine().Step(); });
        } else {
            // Out of focus the game takes no step, but the clock moves on by one step's time, so
            // waiting still costs time.
            Time::Skip(TimeSpan::FromSeconds(Time::kStep));
        }
        ThrowUncaught();
        if (Application::quitRequested()) {
            // A game that could not start may ask to quit as well. Starting it again would hide
            // the reason, so that is thrown first.
            ThrowFailedStart();
            _output << "(the game quit, and starts again)\n";
            Restart();
        }
        // A real server answers in real time, and must not be timed out by a clock that races.
        if (Static<Web>().hasSocketTransfers()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
    }
}

// The condition is asked before each step, so one that already holds takes no frame. With
// mostFrames at 2, it is asked three times around two steps.
void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what, int mostFrames) {
    for (int frame = 0; !done(); ++frame) {
        // Nothing that a script waits for comes after a start that has failed.
        ThrowFailedStart();
        if (frame == mostFrames) throw std::runtime_error(fmt::format("waited in vain for {}", what));
        Step();
    }
}

void Driver::WaitForTheServer(std::string_view what) {
    int quiet = 0;
    // Counts checks in a row without a transfer, and any transfer sets the count back to 0. At 60
    // steps to the second it takes 61 quiet checks, which is 60 steps.
    WaitUntil([&quiet] { return (quiet = Static<Web>().hasSocketTransfers() ? 0 : quiet + 1) > Time::kStepsPerSecond; },
              what);
}

void Driver::Tap(Vec2 position) {
    // With 0 frames the loop in Drag is skipped, and with it the division by the frames. That
    // leaves one step for the press and one for the release.
    Drag(position, position, 0);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Queue().Press(from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Queue().Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Queue().Release(to);
    Step();
    // Gives the release one more frame when the input still reports the pointer as held.
    if (Input::pointerHeld()) Step();
}

void Driver::Fling(Vec2 from, Vec2 to, int frames) {
    Queue().Press(from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Queue().Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    // Lets go one frame's way further on: from x = 100 to 200 in 5 frames, the release is at 220.
    Queue().Release(to + (to - from) / static_cast<float>(frames));
    Step();
    if (Input::pointerHeld()) Step();
}

void Driver::Swipe(Vec2 direction) {
    const Vec2 from = Screen::size() * kSwipeStart;
    // The length is a share of the width in both directions: on a screen 400 wide, a swipe up also
    // covers 100 pixels.
    Drag(from, from + direction * Screen::size().x * kSwipeLength, kSwipeFrames);
}

void Driver::PressKey(KeyCode key, std::string_view typed) {
    Queue().PressKey(key);
    Queue().Type(typed);
    Queue().ReleaseKey(key);
    Step(3);
}

void Driver::SetFocus(bool focused) {
    // Step reads this flag to choose between playing and merely letting time pass.
    _focused = focused;
    _game->engine().SetFocused(focused);
    _game->engine().SetPaused(!focused);
    ThrowUncaught();
}

void Driver::Skip(TimeSpan span) {
    SetFocus(false);
    Time::Skip(span);
    SetFocus(true);
    Step();
}

FrameRenderer& Driver::Renderer() {
    // The window is opened on first use and kept, so runs that draw nothing never open one.
    if (!_window) _window = Window::OpenOffscreen();
    return _window->renderer();
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    Renderer().Draw(true);
    Renderer().ReadPixels().SavePng(file);
    // No step follows here, so an exception from the drawing would otherwise show up only at some
    // later command.
    ThrowUncaught();
}

}  // namespace glitzway::drive
