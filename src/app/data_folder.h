#pragma once

#include <filesystem>

namespace glitzway::app {

/// The player's own folder: "glitzway" in $XDG_DATA_HOME, or else in ~/.local/share. Throws when neither is known.
std::filesystem::path DefaultDataFolder();

/// Makes the running engine's data folder and takes it for this game alone (`engine::SaveLock`, on the folder, on its
/// database's folder and on the database), and sends the console to this start's log, in a development build to
/// stderr as well. A folder that another game holds is left as it is: the game then writes nothing there and fails its
/// start. So does a folder that cannot be written to, or one where something that is no save lies in the way of the
/// save, with the reason (`engine::SaveHealth::refusal`), which the start shows on its first screen.
void OpenDataFolder();

/// Replaces the last start's "glitzway.log" in the data folder with this start's, the lines logged so far first, once
/// the game is sure to run: a start that cannot open its window leaves the last log as it was. Throws when it cannot
/// be written.
void OpenLog();

}  // namespace glitzway::app
