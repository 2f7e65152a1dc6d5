#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace glitzway::tests {

/// A tmpfs of its own, mounted for one test, on which saves can run out of room or be refused. Mounting needs root,
/// as CI is: elsewhere the disk says why it is missing and the test skips, while a mount that fails for root fails the
/// test, since it should have worked.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    /// Mounted on a folder that the caller owns, such as a test's data folder.
    SmallDisk(std::size_t bytes, std::filesystem::path folder);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Empty when the disk is mounted.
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

}  // namespace glitzway::tests
