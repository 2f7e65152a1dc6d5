#pragma once

#include <filesystem>

namespace glitzway::app {

/// The player's own folder: "glitzway" in $XDG_DATA_HOME, or else in ~/.local/share. Throws when neither is known.
std::filesystem::path DefaultDataFolder();

/// Makes the running engine's data folder and takes it for this game alone (`engine::SaveLock`, on "glitzway.lock"),
/// then sends the console to a fresh "glitzway.log" there, and in a development build to stderr as well. A folder that
/// another game holds is left as it is, log included: the game then writes nothing there and fails its start. Throws
/// when the folder cannot be written to.
void OpenDataFolder();

}  // namespace glitzway::app
