#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations. Those that change something throw `std::system_error` when they cannot.
namespace glitzway::engine {

/// The file's bytes; none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file, readable by its owner only, making its folders as needed. Whenever the process or the machine
/// stops, the file holds either all the old bytes or all the new ones. A write that fails leaves no draft behind.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Flushes a finished file to the disk and renames it over `target`, with the same guarantee.
void CommitFile(const std::filesystem::path& finished, const std::filesystem::path& target);

/// A path beside `file` that nothing uses yet: "game.db" and ".corrupt" give "game.db.corrupt", then ".corrupt-2"...
std::filesystem::path UnusedPathBeside(const std::filesystem::path& file, std::string_view suffix);

/// Whether a name from outside stays below the folder that it is appended to.
bool StaysInsideFolder(const std::filesystem::path& name);

std::filesystem::path ExecutableFolder();

}  // namespace glitzway::engine
