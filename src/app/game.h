#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "engine/engine.h"

namespace glitzway::app {

/// The engine, set up to be Glitzway: the same in the window, under the drive tool and in tests. Whoever makes it
/// steps it. Both operations throw, with one line for the player, when the data folder cannot be written or the
/// content cannot be read.
class Game {
public:
    explicit Game(Options options);

    /// Opens this start's log and loads the bootstrap scene, which boots the game over the next few steps. The game in
    /// a window calls it once the window is open.
    void Start();

    engine::Engine& engine() { return _engine; }

    /// Why the game could not start, once it knows: the line that it is to end with.
    std::optional<std::string> failure() const;

private:
    Options _options;
    engine::Engine _engine;
};

}  // namespace glitzway::app
