#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "data/database/database_options.h"

namespace glitzway::data {

/// Brings the player's database up to date with the seed. The live file is only ever replaced by renaming a finished
/// copy over it, so a stop at any moment leaves the old state or the new. A damaged file, or one whose tables cannot
/// be brought to the seed's shape, is set aside, never deleted, and the player is told when they lose their rows.
class DatabaseInstaller {
public:
    DatabaseInstaller(std::filesystem::path live, std::filesystem::path seed, DatabaseOptions options);

    /// Throws `engine::SaveError` when the disk refused a save that the game can start on (a new one, or one in place
    /// of a damaged file or of a file that holds nothing), with the fault reported to `engine::SaveHealth` too, and
    /// nothing of the attempt left behind; otherwise only when there is no live file at the end.
    void Run();

    /// 0 for a file that has no version; none when it could not be read.
    std::optional<int> CheckDBVersion(const std::filesystem::path& file) const;

private:
    std::optional<int> SeedVersion() const;
    /// A file with no table at all, such as one that a first launch which could not finish leaves: no player's save,
    /// so a fresh one takes its place with nothing kept and nothing to tell.
    bool HoldsNothing() const;
    bool IsLiveFileDamaged() const;
    bool NeedsUpgrade(std::optional<int> seedVersion) const;

    void Install();
    void TableCopyFlow();
    void ReplaceDamagedFile();
    /// False when a table that falls short of the seed's cannot be rebuilt.
    bool RepairSchema() const;
    void ReplaceUnrepairableFile();
    /// A folder, say, where the file should be: it is kept under another name, and a fresh save takes its place.
    void ReplaceWhatIsNoFile();
    [[noreturn]] static void DownloadDefaultDB();

    [[noreturn]] void Refuse(const std::system_error& failure, std::string_view why) const;
    void StartWorkCopy() const;
    void RemoveWorkCopy() const;
    void CarryPlayerRows() const;
    std::filesystem::path SetLiveFileAside(std::string_view suffix, std::string_view why) const;

    std::filesystem::path _live;
    std::filesystem::path _seed;
    std::filesystem::path _workCopy;
    DatabaseOptions _options;
};

}  // namespace glitzway::data
