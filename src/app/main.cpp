#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/data_folder.h"
#include "app/game.h"
#include "engine/audio/audio_output.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/statics.h"
#include "engine/graphics/bitmap.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/time_slices.h"
#include "engine/platform/window.h"
#include "engine/resources/project_settings.h"

namespace glitzway::app {
namespace {

using namespace engine;

/// Answers whether the game ended as it should.
bool Play(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Glitzway, a three-lane runner about the rise of a film star.", "glitzway");
    AddOptions(commandLine, options);
    if (!Parse(commandLine, argc, argv)) return true;
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = DefaultDataFolder();
    // Before any thread starts, so that every one of them has it.
    AskForShortTimeSlices();

    Game game(options);
    // A start refused from the first moment, as in a data folder that another game holds, says so at once, while its
    // dialog tells the player.
    const std::optional<std::string> refused = game.failure();
    if (refused) fmt::print(stderr, "glitzway: {}\n", *refused);
    const std::unique_ptr<Window> window = Window::Open(Project().productName, options.size, Project().splashColor);
    if (const auto icon = Bitmap::Decode(ReadFile(Application::filesFolder() / "icon.svg").value_or(""))) {
        window->SetIcon(*icon);
    }
    window->FitScreen();
    Static<AudioOutput>().OpenDevice();
    // The log says so too, and reaches the terminal only in a development build.
    if (!Static<AudioOutput>().device() && !Application::isDebugBuild()) {
        fmt::print(stderr, "glitzway: there is no sound device; the game will be silent\n");
    }
    game.Start();
    RunMainLoop(game.engine(), *window);
    const std::optional<std::string> failure = game.failure();
    if (failure && failure != refused) throw std::runtime_error(*failure);
    return !failure;
}

}  // namespace
}  // namespace glitzway::app

int main(int argc, char** argv) {
    try {
        return glitzway::app::Play(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "glitzway: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
