#include "content/frame/file_bytes.h"

#include <fstream>
#include <stdexcept>

#include "engine/base/files.h"

namespace glitzway::content {

std::string ReadBytes(const std::filesystem::path& file) {
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // A build that is interrupted must not leave half a file that the next one takes for current.
    const std::filesystem::path unfinished = file.string() + ".part";
    std::ofstream stream(unfinished, std::ios::binary);
    stream << bytes;
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(unfinished, file);
}

}  // namespace glitzway::content
