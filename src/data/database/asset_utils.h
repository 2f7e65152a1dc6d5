#pragma once

#include <filesystem>

namespace glitzway::data::AssetUtils {

/// Copies one of the package's files to a writable path. False when it is missing or cannot be copied.
bool CopyStreamingAssetsFile(const std::filesystem::path& relativePath, const std::filesystem::path& destination);

}  // namespace glitzway::data::AssetUtils
