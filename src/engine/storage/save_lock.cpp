#include "engine/storage/save_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace glitzway::engine {

SaveLock::~SaveLock() {
    if (held()) ::close(_descriptor);
}

bool SaveLock::Take(const std::filesystem::path& file) {
    if (held()) return true;
    // Not inherited: a child that outlived the game would keep its folder from the next one.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot make {}", file.string()));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error != EWOULDBLOCK) {
            throw std::system_error(error, std::generic_category(), fmt::format("cannot lock {}", file.string()));
        }
        _heldElsewhere = true;
        return false;
    }
    _descriptor = descriptor;
    _heldElsewhere = false;
    return true;
}

}  // namespace glitzway::engine
