#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The files that the bridge reads from the app's package. A failure is logged, and gives nothing or false.
namespace glitzway::monetization::OvraUtils {

/// Through Android's asset manager.
std::optional<std::string> ReadAndroidAssetsFile(const std::string& path);
/// From the package's plain files.
std::optional<std::string> ReadStreamingAssetsFile(const std::filesystem::path& path);
bool CopyStreamingAssetsFile(const std::filesystem::path& path, const std::filesystem::path& destination);
/// Only Android can.
void Unzip(const std::filesystem::path& streamingAssetsZipFilePath, const std::filesystem::path& destinationFolder);
void MakeDir(const std::string& path);
/// Throws for a missing source, and rather than overwrite a file.
void DirectoryCopy(const std::filesystem::path& source, const std::filesystem::path& destination, bool copySubDirs);

/// The first of the platform's SDK configuration files that exists, or "{}".
std::string ReadOvraConfigFromFile();

}  // namespace glitzway::monetization::OvraUtils
