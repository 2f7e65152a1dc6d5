#pragma once

#include <optional>
#include <string>

#include "engine/storage/save_health.h"

namespace glitzway::app {

/// Ends a start that cannot go on because the player's saves cannot be made, as on a first launch with a full disk.
/// The player reads why in the game's own dialog, whose one button closes the game; the game then ends with that
/// reason as one line on stderr and a failing status. With no dialog to show, it closes at once.
void FailStart(engine::SaveFault fault);

/// The line that the game ends with, once `FailStart` has been called, or from the start in a data folder that another
/// game holds or whose saves cannot be opened (`engine::SaveHealth::refusal`).
std::optional<std::string> StartFailure();

}  // namespace glitzway::app
