#include "engine/storage/save_lock.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glitzway::engine {
namespace {

bool SameFolder(int descriptor, int other) {
    struct stat one {
    }, two{};
    return ::fstat(descriptor, &one) == 0 && ::fstat(other, &two) == 0 && one.st_dev == two.st_dev &&
           one.st_ino == two.st_ino;
}

}  // namespace

SaveLock::~SaveLock() {
    LetGo();
}

void SaveLock::LetGo() {
    for (const int descriptor : _descriptors) ::close(descriptor);
    _descriptors.clear();
}

bool SaveLock::Take(const std::filesystem::path& folder) {
    if (_heldElsewhere) return false;
    // Not inherited: a child that outlived the game would keep its save from the next one.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot open {}", folder.string()));
    }
    // A link back to a folder held already: a second lock on it would stand in the way of the first.
    if (std::ranges::any_of(_descriptors, [&](int taken) { return SameFolder(descriptor, taken); })) {
        ::close(descriptor);
        return true;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error != EWOULDBLOCK) {
            throw std::system_error(error, std::generic_category(), fmt::format("cannot lock {}", folder.string()));
        }
        LetGo();
        _heldElsewhere = true;
        return false;
    }
    _descriptors.push_back(descriptor);
    return true;
}

}  // namespace glitzway::engine
