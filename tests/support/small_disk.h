#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "support/temp_folder.h"

namespace glitzway::tests {

/// A tmpfs of its own, mounted for one test, on which saves can run out of room or be refused. Mounting needs the
/// CAP_SYS_ADMIN capability: root has it, and a program run by anyone else gets it as root of a user namespace of its
/// own, made before main. Where neither can be had, as in a chroot or a container that refuses user namespaces,
/// `refused()` says so; where the privilege is there and the mount fails all the same, `missing()` says why. A test
/// starts with GLITZWAY_NEED_SMALL_DISK(disk), which skips it in the first case and fails it in the second.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    /// Mounted on a folder that the caller owns, such as a test's data folder.
    SmallDisk(std::size_t bytes, std::filesystem::path folder);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Empty when the machine grants what mounting needs, else which privilege it withholds and why.
    static const std::string& refused();
    /// Empty when the disk is mounted, else why not.
    const std::string& missing() const { return _missing; }
    const std::filesystem::path& path() const { return _path; }

    /// Takes every byte that is left, in a file of its own.
    void Fill();
    /// Gives back what `Fill` took.
    void Free();
    void SetReadOnly(bool readOnly);
    void Resize(std::size_t bytes);

private:
    void Remount(unsigned long flags, std::size_t bytes);

    std::optional<TempFolder> _own;
    std::filesystem::path _path;
    std::string _missing;
    std::size_t _bytes;
    bool _readOnly = false;
};

/// The same two faults without any privilege, for a test that runs wherever it is built. While it lasts, no file of
/// this process grows: every write that would make a file longer fails with EFBIG, as on a disk with no room left.
class NoRoomToGrow {
public:
    NoRoomToGrow();
    NoRoomToGrow(const NoRoomToGrow&) = delete;
    ~NoRoomToGrow();

private:
    rlimit _limit;
    void (*_handler)(int);
};

/// While it lasts, nothing can be made, renamed or removed in a folder. Root passes over that: `refused()` says so.
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder);
    UnwritableFolder(const UnwritableFolder&) = delete;
    ~UnwritableFolder();

    /// Empty when the folder binds this process, else why not.
    static const std::string& refused();

private:
    std::filesystem::path _folder;
    std::filesystem::perms _perms;
};

}  // namespace glitzway::tests

/// Skips the test when the machine withholds the privilege that a small disk needs, saying which and why; fails it
/// when the privilege is there and the disk is missing all the same.
#define GLITZWAY_NEED_SMALL_DISK(disk)                                                                        \
    do {                                                                                                      \
        if (!::glitzway::tests::SmallDisk::refused().empty()) GTEST_SKIP() << (disk).refused();               \
        ASSERT_EQ((disk).missing(), "") << "the machine grants what mounting needs, yet the disk is missing"; \
    } while (false)
