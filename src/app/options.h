#pragma once

#include <optional>
#include <string>

#include "engine/base/application.h"
#include "engine/input/screen.h"

namespace CLI {
class App;
}

namespace glitzway::app {

/// How the game is started, with or without a window.
struct Options {
    engine::EngineSettings engine;
    /// The address of a real game server; empty for the built-in stand-in.
    std::string server;
    /// The scene to open once the game has booted; empty for the bootstrap's own choice.
    std::string scene;
    std::optional<engine::PixelSize> size;
};

/// A portrait size such as 540x960. Throws a validation error of `--size` at anything else.
engine::PixelSize ParseSize(const std::string& text);

/// Declares the options that every program with the game in it takes.
void AddOptions(CLI::App& commandLine, Options& options);

/// Throws, with one line, at a bad option. False when the program has nothing left to do, as after --help.
bool Parse(CLI::App& commandLine, int argc, const char* const* argv);

}  // namespace glitzway::app
