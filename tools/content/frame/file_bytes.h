#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace glitzway::content {

/// Throws when the file cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
/// Makes the file's folders as needed, and throws on failure. Unlike a save, a package file is for every user to
/// read and can be made again, so this is neither private nor flushed to the disk.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace glitzway::content
