/*
 * Turns the command line into an `Options`. `AddOptions` ties each option to a callback or a
 * field, and `Parse` runs them; a bad value throws from its callback and passes through `Parse` to
 * the caller. The callbacks hold a reference to the `Options`, which must therefore outlive the
 * parsing.
 */
#include "app/options.h"

#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/resources/project_settings.h"

namespace glitzway::app {
namespace {

using engine::Platform;

constexpr int kFewestPixels = 90;
constexpr int kMostPixels = 4096;

}  // namespace

engine::PixelSize ParseSize(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, "x");
    // Text that is no number becomes 0, which the lower bound of 90 then refuses.
    const int width = engine::ParseInt(sides.front()).value_or(0);
    const int height = engine::ParseInt(sides.back()).value_or(0);
    // The count matters: a lone "540" is both first and last part, and would otherwise pass as
    // 540x540. The chained bounds allow a square but refuse 960x540, since 960 is more than 540.
    if (sides.size() == 2 && kFewestPixels <= width && width <= height && height <= kMostPixels) return {width, height};
    throw CLI::ValidationError(
        "--size", fmt::format("'{}' is not a portrait size such as 540x960, of {} to {} pixels a side", text,
                              kFewestPixels, kMostPixels));
}

namespace {

Platform ParsePlatform(const std::string& name) {
    if (name == "android") return Platform::Android;
    if (name == "editor") return Platform::Editor;
    if (name == "desktop") return Platform::Desktop;
    if (name == "ios") return Platform::IOS;
    throw CLI::ValidationError("--platform", fmt::format("'{}' is not android, editor, desktop or ios", name));
}

std::string PackageVersion() {
    // Made only so that `Project()` can be read, and gone again on return; the version leaves as a
    // string of its own.
    const engine::Engine engine({});
    return engine::Project().version;
}

std::string ParseServer(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) return url;
    throw CLI::ValidationError("--server", fmt::format("'{}' does not start with http:// or https://", url));
}

}  // namespace

void AddOptions(CLI::App& commandLine, Options& options) {
    const auto add = [&](const char* name, const char* valueName, const char* help,
                         const std::function<void(const std::string&)>& take) {
        return commandLine.add_option_function(name, take, help)->type_name(valueName);
    };
    add("--data-dir", "DIR", "Where saves, preferences and the log go",
        [&](const std::string& folder) { options.engine.dataFolder = folder; });
    add("--server", "URL", "A real game server in place of the built-in stand-in",
        [&](const std::string& url) { options.server = ParseServer(url); });
    add("--platform", "NAME", "What the game believes it runs on: android (default), editor, desktop or ios",
        [&](const std::string& name) { options.engine.platform = ParsePlatform(name); });
    CLI::Option* dev = commandLine.add_flag("--dev", options.engine.development,
                                            "Development build: debug overlay, cheat keys, full log");
    // Refused without --dev, through `needs`.
    add("--scene", "NAME", "The opening scene", [&](const std::string& name) { options.scene = name; })->needs(dev);
    add("--size", "WxH", "The size of the screen (540x960)",
        [&](const std::string& size) { options.size = ParseSize(size); });
    // Given as a function, so the engine that `PackageVersion` makes is built only when the
    // version is asked for.
    commandLine.set_version_flag("--version", [] { return "Glitzway " + PackageVersion(); });
}

bool Parse(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        // CLI11 reports --help and --version by throwing a `Success`. `exit` prints their text;
        // errors are of other types and are not caught here.
        return true;
    } catch (const CLI::Success& done) {
        commandLine.exit(done);
        return false;
    }
}

}  // namespace glitzway::app
