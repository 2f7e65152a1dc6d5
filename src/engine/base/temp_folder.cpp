/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it along with its
 * object.
 */
#include "engine/base/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace glitzway::engine {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "glitzway-XXXXXX";
    // `mkdtemp` fills in the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace glitzway::engine
