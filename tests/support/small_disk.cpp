#include "support/small_disk.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace glitzway::tests {
namespace {

constexpr const char* kFiller = ".filler";
constexpr std::size_t kChunk = 64 << 10;

std::string Options(std::size_t bytes) {
    return fmt::format("size={},mode=0755", bytes);
}

}  // namespace

SmallDisk::SmallDisk(std::size_t bytes) : SmallDisk(bytes, std::filesystem::path()) {}

SmallDisk::SmallDisk(std::size_t bytes, std::filesystem::path folder) : _path(std::move(folder)), _bytes(bytes) {
    if (_path.empty()) _path = _own.emplace().path();
    if (mount("tmpfs", path().c_str(), "tmpfs", 0, Options(bytes).c_str()) == 0) return;
    const int cause = errno;
    _missing = fmt::format("cannot mount a tmpfs of {} bytes on {}: {}", bytes, path().string(), std::strerror(cause));
    if (geteuid() == 0) {
        ADD_FAILURE() << _missing;
    } else {
        _missing += " (only root may, as CI runs)";
    }
}

SmallDisk::~SmallDisk() {
    if (_missing.empty()) umount2(path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const int file = open((path() / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(file, 0) << std::strerror(errno);
    const std::vector<char> chunk(kChunk, 'x');
    // Down to single bytes, so that not even a small file fits.
    for (std::size_t size = kChunk; size > 0;) {
        if (write(file, chunk.data(), size) < 0) size /= 2;
    }
    close(file);
}

void SmallDisk::Free() {
    std::filesystem::remove(path() / kFiller);
}

void SmallDisk::SetReadOnly(bool readOnly) {
    _readOnly = readOnly;
    Remount(readOnly ? MS_RDONLY : 0, _bytes);
}

void SmallDisk::Resize(std::size_t bytes) {
    _bytes = bytes;
    Remount(_readOnly ? MS_RDONLY : 0, bytes);
}

void SmallDisk::Remount(unsigned long flags, std::size_t bytes) {
    ASSERT_EQ(mount("tmpfs", path().c_str(), "tmpfs", MS_REMOUNT | flags, Options(bytes).c_str()), 0)
        << std::strerror(errno);
}

}  // namespace glitzway::tests
