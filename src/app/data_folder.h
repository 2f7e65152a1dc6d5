#pragma once

#include <filesystem>

namespace glitzway::app {

/// The player's own folder: "glitzway" in $XDG_DATA_HOME, or else in ~/.local/share. Throws when neither is known.
std::filesystem::path DefaultDataFolder();

/// Makes the running engine's data folder and takes it for this game alone (`engine::SaveLock`, on the folder and on
/// its database's folder), and sends the console to this start's log, in a development build to stderr as well. A
/// folder that another game holds is left as it is: the game then writes nothing there and fails its start. Throws
/// when the folder cannot be written to.
void OpenDataFolder();

/// Replaces the last start's "glitzway.log" in the data folder with this start's, the lines logged so far first, once
/// the game is sure to run: a start that cannot open its window leaves the last log as it was. Throws when it cannot
/// be written.
void OpenLog();

}  // namespace glitzway::app
