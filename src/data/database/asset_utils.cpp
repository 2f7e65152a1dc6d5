#include "data/database/asset_utils.h"

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace glitzway::data::AssetUtils {

bool CopyStreamingAssetsFile(const std::filesystem::path& relativePath, const std::filesystem::path& destination) {
    try {
        const std::optional<std::string> bytes = engine::ReadFile(engine::Application::filesFolder() / relativePath);
        if (bytes && bytes != engine::ReadFile(destination)) engine::WriteFileAtomically(destination, *bytes);
        return bytes.has_value();
    } catch (const std::exception& failure) {
        engine::Console().Write(engine::LogLevel::Exception, failure.what());
        // Nothing of a copy that the disk refused is left, not even its folder when that was made for it.
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::path(destination).concat(".new"), ignored);
        std::filesystem::remove(destination.parent_path(), ignored);
        return false;
    }
}

}  // namespace glitzway::data::AssetUtils
