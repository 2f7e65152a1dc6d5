#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/events/event.h"

namespace glitzway::engine {

/// What the engine tells the game that it runs on.
enum class Platform { Android, Editor, Desktop, IOS };

/// How one run of the engine is set up.
struct EngineSettings {
    /// The built content. Read only.
    std::filesystem::path packageFolder = ExecutableFolder() / "package";
    /// Saves, preferences, caches and the log.
    std::filesystem::path dataFolder;
    Platform platform = Platform::Android;
    bool development = false;
    /// Checks of the game's own rules that throw where a player's game goes on. A development build, a debug compile,
    /// the tests and the drive tool make them; see `Application::strictChecks`.
    bool strictChecks = false;
    /// Without one, every run draws different numbers.
    std::optional<std::uint64_t> seed;
    /// With one, every clock is virtual and the calendar starts here.
    std::optional<DateTime> virtualUtcStart;
};

/// For the engine's own systems and its host. The first three fire after the scene's behaviours have been told.
struct ApplicationEvents {
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    /// Only a host with a window passes this on to a browser.
    Event<std::string> urlOpened;
};

namespace Application {

const EngineSettings& settings();
void Configure(EngineSettings settings);
ApplicationEvents& events();

Platform platform();
bool isEditor();
bool isDebugBuild();
/// With `EngineSettings::strictChecks`, in a development build, or when compiled for debugging.
bool strictChecks();
const std::filesystem::path& dataFolder();
const std::filesystem::path& packageFolder();
/// The package's plain files, which the game opens by path.
std::filesystem::path filesFolder();

std::string deviceModel();
std::string operatingSystem();

/// The most frames a second that the host should draw. The game's steps do not depend on it.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

void OpenUrl(const std::string& url);
/// Asks the host to end the application after this frame.
void Quit();
bool quitRequested();

}  // namespace Application
}  // namespace glitzway::engine
