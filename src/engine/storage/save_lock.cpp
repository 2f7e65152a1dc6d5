#include "engine/storage/save_lock.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glitzway::engine {
namespace {

bool SameFile(int descriptor, int other) {
    struct stat one {
    }, two{};
    return ::fstat(descriptor, &one) == 0 && ::fstat(other, &two) == 0 && one.st_dev == two.st_dev &&
           one.st_ino == two.st_ino;
}

/// Whether `path`, wherever its links lead, is what `descriptor` holds open.
bool LeadsTo(const std::filesystem::path& path, int descriptor) {
    struct stat there {
    }, held{};
    return ::stat(path.c_str(), &there) == 0 && ::fstat(descriptor, &held) == 0 && there.st_dev == held.st_dev &&
           there.st_ino == held.st_ino;
}

[[noreturn]] void FailToOpen(const std::filesystem::path& name) {
    throw std::system_error(errno, std::generic_category(), fmt::format("cannot open {}", name.string()));
}

}  // namespace

SaveLock::~SaveLock() {
    LetGo();
}

void SaveLock::LetGo() {
    for (const int descriptor : _descriptors) ::close(descriptor);
    _descriptors.clear();
    if (_file >= 0) ::close(std::exchange(_file, -1));
}

void SaveLock::Forgo() {
    LetGo();
    _forgone = true;
}

bool SaveLock::LeadsToFolder(const std::filesystem::path& folder) const {
    return _descriptors.empty() || LeadsTo(folder, _descriptors.front());
}

bool SaveLock::LeadsToFile(const std::filesystem::path& file) const {
    return _file < 0 || LeadsTo(file, _file);
}

std::filesystem::path SaveLock::heldFileName() const {
    return _file < 0 ? std::filesystem::path() : std::filesystem::path(fmt::format("/proc/self/fd/{}", _file));
}

std::filesystem::path SaveLock::heldFolderName() const {
    return _descriptors.empty() ? std::filesystem::path()
                                : std::filesystem::path(fmt::format("/proc/self/fd/{}", _descriptors.front()));
}

bool SaveLock::Lock(int descriptor, const std::filesystem::path& name) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    const int error = errno;
    ::close(descriptor);
    if (error != EWOULDBLOCK) {
        throw std::system_error(error, std::generic_category(), fmt::format("cannot lock {}", name.string()));
    }
    LetGo();
    _heldElsewhere = true;
    return false;
}

bool SaveLock::TakeFile(const std::filesystem::path& file) {
    if (!mayWrite()) return false;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) FailToOpen(file);
    // A second lock of this process's own on the same file would stand in the way of the first.
    if (_file >= 0 && SameFile(descriptor, _file)) {
        ::close(descriptor);
        return true;
    }
    if (!Lock(descriptor, file)) return false;
    if (_file >= 0) ::close(_file);
    _file = descriptor;
    return true;
}

bool SaveLock::Take(const std::filesystem::path& folder) {
    if (!mayWrite()) return false;
    // Not inherited: a child that outlived the game would keep its save from the next one.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) FailToOpen(folder);
    // A link back to a folder held already: a second lock on it would stand in the way of the first.
    if (std::ranges::any_of(_descriptors, [&](int taken) { return SameFile(descriptor, taken); })) {
        ::close(descriptor);
        return true;
    }
    if (!Lock(descriptor, folder)) return false;
    _descriptors.push_back(descriptor);
    return true;
}

}  // namespace glitzway::engine
