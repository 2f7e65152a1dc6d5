#include "support/small_disk.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace glitzway::tests {
namespace {

constexpr const char* kFiller = ".filler";
constexpr std::size_t kChunk = 64 << 10;

std::string Options(std::size_t bytes) {
    return fmt::format("size={},mode=0755", bytes);
}

/// Empty when it could be written.
std::string WriteProcFile(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY);
    const bool written = file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const int cause = errno;
    if (file >= 0) close(file);
    return written ? std::string() : fmt::format("cannot write {}: {}", path, std::strerror(cause));
}

/// Whether this process holds CAP_SYS_ADMIN, which mounting needs, in the namespace it is in.
bool MayMount() {
    constexpr int kSysAdmin = 21;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("CapEff:")) return (std::stoull(line.substr(7), nullptr, 16) >> kSysAdmin & 1) != 0;
    }
    return geteuid() == 0;
}

/// Mounting needs CAP_SYS_ADMIN. A test program that lacks it becomes root of a user and mount namespace of its own,
/// where it may mount a tmpfs that vanishes with it. Empty when the program may mount, in one way or the other, else
/// which privilege is missing and why it could not be had.
std::string BecomeRootOfOwnNamespace() {
    if (MayMount()) return {};
    const uid_t user = geteuid();
    const gid_t group = getegid();
    const std::string lack = "mounting a small disk needs CAP_SYS_ADMIN, which this program has neither as root nor";
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        // A chroot, or a kernel or container that forbids them.
        return fmt::format("{} as root of a user namespace of its own: the kernel refuses to make one ({})", lack,
                           std::strerror(errno));
    }
    for (const std::string& fault : {WriteProcFile("/proc/self/setgroups", "deny"),
                                     WriteProcFile("/proc/self/uid_map", fmt::format("0 {} 1", user)),
                                     WriteProcFile("/proc/self/gid_map", fmt::format("0 {} 1", group))}) {
        if (!fault.empty()) return fmt::format("{} in the user namespace that it made: {}", lack, fault);
    }
    return MayMount() ? std::string() : fmt::format("{} in the user namespace that it made", lack);
}

/// Made before main, while the program still has one thread, as a new user namespace asks.
const std::string kRefused = BecomeRootOfOwnNamespace();

}  // namespace

SmallDisk::SmallDisk(std::size_t bytes) : SmallDisk(bytes, std::filesystem::path()) {}

SmallDisk::SmallDisk(std::size_t bytes, std::filesystem::path folder) : _path(std::move(folder)), _bytes(bytes) {
    if (_path.empty()) _path = _own.emplace().path();
    if (mount("tmpfs", path().c_str(), "tmpfs", 0, Options(bytes).c_str()) == 0) return;
    const int cause = errno;
    _missing = fmt::format("cannot mount a tmpfs of {} bytes on {}: {}", bytes, path().string(), std::strerror(cause));
    if (!kRefused.empty()) _missing += fmt::format(" ({})", kRefused);
}

const std::string& SmallDisk::refused() {
    return kRefused;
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

NoRoomToGrow::NoRoomToGrow() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit none{0, _limit.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0) << std::strerror(errno);
}

NoRoomToGrow::~NoRoomToGrow() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
}

UnwritableFolder::UnwritableFolder(std::filesystem::path folder)
    : _folder(std::move(folder)), _perms(std::filesystem::status(_folder).permissions()) {
    namespace fs = std::filesystem;
    fs::permissions(_folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

UnwritableFolder::~UnwritableFolder() {
    std::filesystem::permissions(_folder, _perms);
}

const std::string& UnwritableFolder::refused() {
    static const std::string refused =
        geteuid() == 0 ? "root may write in a folder whatever its permissions say, so a folder cannot be made "
                         "unwritable to this program"
                       : "";
    return refused;
}

}  // namespace glitzway::tests
