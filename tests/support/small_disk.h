#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace glitzway::tests {

/// A tmpfs of its own, mounted for one test, on which saves can run out of room or be refused. Mounting needs root: a
/// program run by anyone else is root of a user namespace of its own, made before main. A test whose disk is missing
/// fails, saying why (`missing`).
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    /// Mounted on a folder that the caller owns, such as a test's data folder.
    SmallDisk(std::size_t bytes, std::filesystem::path folder);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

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

}  // namespace glitzway::tests
