#pragma once

#include <filesystem>

namespace glitzway::app {

/// The player's own folder: "glitzway" in $XDG_DATA_HOME, or else in ~/.local/share. Throws when neither is known.
std::filesystem::path DefaultDataFolder();

/// Makes the running engine's data folder, and sends its console to a fresh "glitzway.log" there, and in a
/// development build to stderr as well. Throws when the folder cannot be written to.
void OpenLogFile();

}  // namespace glitzway::app
