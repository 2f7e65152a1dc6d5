#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string_view>

#include "app/options.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/input/keys.h"

namespace glitzway::app {
class Game;
}
namespace glitzway::engine {
class FrameRenderer;
class Window;
}  // namespace glitzway::engine

namespace glitzway::drive {

class SoundRecording;

/// The whole game with no window and a virtual clock, and the hands of a player. Positions are pixels from the
/// bottom left. Anything that steps throws when an exception has left one of the game's callbacks. When the game
/// quits itself, it is started again.
class Driver {
public:
    /// Two minutes of the game's time.
    static constexpr int kLongestWait = 7200;

    using GameStep = std::function<void()>;
    using StepWrapper = std::function<void(const GameStep&)>;

    /// The options must name a data folder. Without a seed or a date, fixed ones are used. With a sound file, what
    /// the game plays is mixed as the sound library would for the speakers, step by step, and written there.
    Driver(app::Options options, std::ostream& output, const std::filesystem::path& soundFile = {});
    ~Driver();

    std::ostream& output() { return _output; }
    /// For the choices of whatever plays, apart from the game's own numbers.
    engine::RandomStream& random() { return _random; }
    /// Counts on across restarts.
    int steps() const { return _steps; }

    void Step(int frames = 1);
    /// From now on hands each of the game's steps to `wrapper`, which must take it once, and may measure it.
    void WrapSteps(StepWrapper wrapper) { _stepWrapper = std::move(wrapper); }
    /// Steps until `done` holds. Throws "waited in vain for <what>" when that takes too long.
    void WaitUntil(const std::function<bool()>& done, std::string_view what, int mostFrames = kLongestWait);
    /// Steps until no request has been on its way for a second: longer than a failed request waits to try again, and
    /// than the frame in which an answer that has arrived is handled.
    void WaitForTheServer(std::string_view what);

    /// A tap and a key press each take three frames: down, up, and the one that first shows what they opened.
    void Tap(engine::Vec2 position);
    /// Presses, moves for so many frames, and lets go.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    /// Like a drag, but the finger leaves the screen while it still moves, one frame's way past `to`.
    void Fling(engine::Vec2 from, engine::Vec2 to, int frames);
    /// A short, quick drag near the middle of the screen, in the direction of a unit vector.
    void Swipe(engine::Vec2 direction);
    /// Presses and releases a key, and types the text that goes with it.
    void PressKey(engine::KeyCode key, std::string_view typed = {});

    /// Leaves the game, as for another app on a phone, or returns to it. The game takes no steps while it is left,
    /// but time passes.
    void SetFocus(bool focused);
    /// Leaves the game, and returns that much later.
    void Skip(engine::TimeSpan span);
    /// Closes the game, which saves what it has. It can still be looked at, but not played. Throws the game's own
    /// line when it could not start.
    void Quit();
    /// Throws the game's own line when it could not start, or cannot: in a data folder that another game holds, from
    /// the first command on.
    void ThrowFailedStart() const;
    /// Quits the game and starts it again, with its saves and at the same date.
    void Restart();

    /// Draws where nobody sees it.
    engine::FrameRenderer& Renderer();
    void SaveScreenshot(const std::filesystem::path& file);

private:
    void Start();

    app::Options _options;
    std::ostream& _output;
    engine::RandomStream _random;
    /// Opened when something is first drawn.
    std::unique_ptr<engine::Window> _window;
    /// Made before the game, which writes to it as long as it lives.
    std::unique_ptr<SoundRecording> _sound;
    std::unique_ptr<app::Game> _game;
    StepWrapper _stepWrapper = [](const GameStep& step) { step(); };
    int _steps = 0;
    bool _focused = true;
};

}  // namespace glitzway::drive
