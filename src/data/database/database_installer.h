#pragma once

#include <filesystem>
#include <optional>

#include "data/database/database_options.h"

namespace glitzway::data {

/// Brings the player's database up to date with the seed. The live file is only ever replaced by renaming a finished
/// copy over it, so a stop at any moment leaves the old state or the new. A damaged file is set aside, never deleted.
class DatabaseInstaller {
public:
    DatabaseInstaller(std::filesystem::path live, std::filesystem::path seed, DatabaseOptions options);

    /// Throws only when there is no live file at the end.
    void Run();

    /// 0 for a file that has no version; none when it could not be read.
    std::optional<int> CheckDBVersion(const std::filesystem::path& file) const;

private:
    std::optional<int> SeedVersion() const;
    bool IsLiveFileDamaged() const;
    bool NeedsUpgrade(std::optional<int> seedVersion) const;

    void Install();
    void TableCopyFlow();
    void ReplaceDamagedFile();
    [[noreturn]] static void DownloadDefaultDB();

    void StartWorkCopy() const;
    void CarryPlayerRows() const;
    void SetLiveFileAside() const;

    std::filesystem::path _live;
    std::filesystem::path _seed;
    std::filesystem::path _workCopy;
    DatabaseOptions _options;
};

}  // namespace glitzway::data
