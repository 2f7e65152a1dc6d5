/*
 * Runs the real main loop in a real window on a private X server, with xdotool playing the user.
 * The witness behaviour drives the script from inside the loop: each input that arrives sets off
 * the next desktop action, and the last one raises the signal that ends the loop. What it noted on
 * the way is compared as one list.
 */
#include "engine/platform/main_loop.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

/// An X server of the test's own, which DISPLAY names for as long as this lives. It listens on an abstract socket
/// alone, so that it leaves no /tmp/.X11-unix behind.
class VirtualDisplay {
public:
    // The shell prints its process number and then becomes Xvfb through exec, so that number is
    // the server's own. Xvfb writes its display number once it is ready, so reading both also
    // waits for the start.
    VirtualDisplay()
        : _server(popen("echo $$; exec Xvfb -displayfd 1 -nolisten unix -screen 0 800x600x24 2>/dev/null", "r")) {
        int number = 0;
        if (std::fscanf(_server, "%d %d", &_process, &number) != 2) throw std::runtime_error("cannot start Xvfb");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
    }

    ~VirtualDisplay() {
        // The signal must come first, because pclose waits for the process to end.
        kill(_process, SIGTERM);
        pclose(_server);
    }

private:
    std::FILE* _server;
    pid_t _process = 0;
};

/// Notes what reaches the game, and has the desktop do the next thing whenever the last one has arrived.
class Witness : public Behaviour {
public:
    void Start() override { Desktop("windowfocus --sync %1 mousemove --window %1 10 20 click 1"); }

    void Update() override {
        const PixelSize at = Input::pointerPosition();
        if (Input::pointerDown()) seen.push_back(fmt::format("down {},{}", at.x, at.y));
        if (Input::GetKeyDown(KeyCode::LeftArrow)) seen.emplace_back("left");
        if (Input::GetKeyDown(KeyCode::T)) seen.emplace_back("cheat");
        if (!Input::typedText().empty()) seen.push_back("typed " + Input::typedText());

        if (Input::pointerUp() && !_resized) Desktop("key --window 0 Left t Escape");
        if (Input::GetKeyUp(KeyCode::Escape))
            Desktop("windowunmap --sync %1 sleep 0.3 windowmap --sync %1 windowsize %1 400 160");
        // The exchange lets this branch run once; later frames fall through to the one below,
        // where the second release ends the run. The limit of 30 seconds ends it too if some input
        // never arrives.
        if (Screen::height() != 480 && !std::exchange(_resized, true)) {
            seen.push_back(fmt::format("screen {}x{}", Screen::width(), Screen::height()));
            Desktop("mousemove --window %1 200 40 click 1");
        } else if ((Input::pointerUp() && _resized) || Time::time() > 30) {
            std::raise(SIGTERM);
        }
    }

    void OnApplicationPause(bool paused) override { seen.emplace_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.emplace_back("quit"); }

    std::vector<std::string> seen;

private:
    static void Desktop(std::string_view actions) {
        // The call blocks the loop until xdotool is done, so its actions are over before the next
        // frame.
        EXPECT_EQ(std::system(fmt::format("xdotool search --sync --name Witnessed {}", actions).c_str()), 0);
    }

    bool _resized = false;
};

using MainLoop = tests::EngineTest;

TEST_F(MainLoop, PassesRealInputThroughTheLetterboxAndQuitsCleanlyOnASignal) {
    // Comes before the window, which needs DISPLAY to open, and so is also destroyed after it.
    const VirtualDisplay display;
    const std::unique_ptr<Window> window = Window::Open("Witnessed", PixelSize(270, 480));
    const Ref<Witness> witness = Spawn<Witness>();

    RunMainLoop(*runningEngine, *window);

    // The game counts y from the bottom: 480 - 1 - 20 = 459. In the window of 400x160 the picture
    // is 90 wide with bars of 155 beside it, so the click at 200, 40 lands on 45, 119. The t
    // arrives as text alone, without "cheat".
    EXPECT_THAT(witness->seen, testing::ElementsAre("down 10,459", "left", "typed t", "pause", "resume",
                                                    "screen 90x160", "down 45,119", "pause", "quit"));
}

}  // namespace
}  // namespace glitzway::engine
