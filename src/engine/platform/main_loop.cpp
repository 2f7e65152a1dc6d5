#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/engine.h"
#include "engine/input/input_queue.h"
#include "engine/platform/browser.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input_events.h"
#include "engine/platform/window.h"

namespace glitzway::engine {
namespace {

constexpr int kMinimisedWaitMs = 100;

using Duration = std::chrono::duration<double>;

double Now() {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class MainLoop {
public:
    MainLoop(Engine& engine, Window& window) : _engine(engine), _window(window) {}

    void Run() {
        while (!Application::quitRequested()) {
            ReadEvents();
            if (_minimised) {
                SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
                _pacer = FramePacer(Now());
            } else if (const int steps = _pacer.TakeSteps(Now())) {
                Advance(steps);
            } else {
                std::this_thread::sleep_for(Duration(_pacer.nextStep() - Now()));
            }
        }
        _engine.Quit();
    }

private:
    void ReadEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) Application::Quit();
            if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event);
            const double age = (SDL_GetTicks() - event.common.timestamp) / 1000.0;
            _input.SetEventTime(Now() - age);
            QueueInput(event, _window, _input);
        }
    }

    void OnWindowEvent(int what) {
        switch (what) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: _engine.SetFocused(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: SetMinimised(false); break;
        }
    }

    void SetMinimised(bool minimised) {
        _minimised = minimised;
        _engine.SetPaused(minimised);
    }

    void Advance(int steps) {
        _window.FitScreen();
        const double now = Now();
        for (int behind = steps - 1; behind >= 0 && !Application::quitRequested(); --behind) {
            _input.SetFrameTime(now - behind * FramePacer::kStep);
            _engine.Step();
        }

        _stepsSinceDrawn += steps;
        const int target = Application::targetFrameRate();
        if (target > 0 && _stepsSinceDrawn * target < Time::kStepsPerSecond) return;
        _stepsSinceDrawn = 0;
        Guarded("Drawing", [&] { _window.ShowFrame(); });
    }

    Engine& _engine;
    Window& _window;
    InputQueue& _input = Static<InputQueue>();
    FramePacer _pacer{Now()};
    int _stepsSinceDrawn = 0;
    bool _minimised = false;
};

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
    Application::events().urlOpened += [](const std::string& url) {
        if (!OpenInBrowser(url)) LogWarning("Could not open {}", url);
    };
    MainLoop(engine, window).Run();
}

}  // namespace glitzway::engine
