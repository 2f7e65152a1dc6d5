/*
 * Keeps the settings, events, frame rate and quit request of a run in one shared state, which
 * these free functions read and change. Quitting only sets a flag, and opening an address only
 * fires an event, so both depend on somebody acting on them.
 */
#include "engine/base/application.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/base/statics.h"
#include "engine/base/time.h"

namespace glitzway::engine::Application {
namespace {

struct State {
    EngineSettings settings;
    ApplicationEvents events;
    int targetFrameRate = Time::kStepsPerSecond;
    bool quitRequested = false;
};

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings if the call fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

const EngineSettings& settings() {
    return Static<State>().settings;
}

void Configure(EngineSettings settings) {
    // Assigned into the same object, so references from `settings()` stay valid and show the new
    // values.
    Static<State>().settings = std::move(settings);
}

ApplicationEvents& events() {
    return Static<State>().events;
}

Platform platform() {
    return settings().platform;
}

bool isEditor() {
    return platform() == Platform::Editor;
}

bool isDebugBuild() {
    return settings().development;
}

bool strictChecks() {
#ifdef NDEBUG
    constexpr bool kDebugCompile = false;
#else
    constexpr bool kDebugCompile = true;
#endif
    // Any one of the three is enough; a debug compile makes the checks whatever the settings say.
    return kDebugCompile || settings().strictChecks || settings().development;
}

const std::filesystem::path& dataFolder() {
    return settings().dataFolder;
}

const std::filesystem::path& packageFolder() {
    return settings().packageFolder;
}

std::filesystem::path filesFolder() {
    // The joined path is made anew on each call, so it is returned by value, unlike the two
    // folders above.
    return packageFolder() / "files";
}

std::string deviceModel() {
    return fmt::format("PC ({})", SystemNames().machine);
}

std::string operatingSystem() {
    utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int targetFrameRate() {
    return Static<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Static<State>().targetFrameRate = framesPerSecond;
}

void OpenUrl(const std::string& url) {
    events().urlOpened(url);
}

void Quit() {
    Static<State>().quitRequested = true;
}

bool quitRequested() {
    return Static<State>().quitRequested;
}

}  // namespace glitzway::engine::Application
