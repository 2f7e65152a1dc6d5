/*
 * Makes sure at launch that a usable database stands at the live path, starting from the seed that
 * comes with the game. Run picks one path: install afresh, replace a damaged or unrepairable file,
 * repair the tables, or upgrade. A new database is always built as a work copy of the seed, filled
 * with the player's rows where they can be had, and only then committed over the live path. A live
 * file that is given up is renamed and kept. Failures either leave the game on the old file or
 * leave Run as an exception.
 */
#include "data/database/database_installer.h"

#include <fmt/ranges.h>

#include "data/database/connection.h"
#include "data/database/schema.h"
#include "data/database/schema_check.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/storage/save_health.h"

namespace glitzway::data {
namespace {

namespace fs = std::filesystem;
using engine::LogError;
using engine::LogInfo;

constexpr std::string_view kFreshStartNotice =
    "Your saved game could not be read, so the game has started afresh. The old save has been kept beside the new one.";
constexpr std::string_view kNoFileNotice =
    "Where your saved game should be there was a folder, not a save, so the game has started afresh. The folder has "
    "been kept as it was, as {}.";

// SQLite finds a rollback journal by name alone: game.db has game.db-journal beside it.
fs::path JournalOf(fs::path database) {
    return database.concat("-journal");
}

// The player's row wins over a seed row with the same key, and seed rows without a counterpart
// stay. Reading by rowid keeps the order in which the rows were stored. Expects the live file to
// be attached as test.
void CarryTable(Connection& workCopy, std::string_view name) {
    const TableNames names(name);
    workCopy.Execute(
        fmt::format("INSERT OR REPLACE INTO main.{0} ({1}, {2}, {3}) SELECT {1}, {2}, {3} FROM test.{0} ORDER BY rowid",
                    names.table, names.id, names.data, names.sync));
}

void CarrySyncInfo(Connection& workCopy) {
    for (const schema::SyncKey& sync : schema::kSyncKeys) {
        // Keys that do not belong to the player keep the seed's value, as they describe the
        // content that came with it.
        if (!sync.belongsToPlayer) continue;
        workCopy.Execute(
            "INSERT OR REPLACE INTO main.sync_info (sync_info_key, sync_info_value) "
            "SELECT sync_info_key, sync_info_value FROM test.sync_info WHERE sync_info_key = ?",
            {sync.key});
    }
}

}  // namespace

// The work copy's folder is taken from the member, since the parameter has been moved from by
// then; _live must therefore be declared before _workCopy. Being in the same folder lets the copy
// be renamed into place.
DatabaseInstaller::DatabaseInstaller(fs::path live, fs::path seed, DatabaseOptions options)
    : _live(std::move(live)),
      _seed(std::move(seed)),
      _workCopy(_live.parent_path() / "tempDBCopy.db"),
      _options(options) {}

// The order of the checks matters: each one relies on what those before it have ruled out.
// Installing over nothing, or over a file without tables, happens outside the try, so a failure
// there reaches the caller.
void DatabaseInstaller::Run() {
    const std::optional<int> seedVersion = SeedVersion();
    if (!fs::exists(_live)) {
        LogInfo("GameDB Not found db:{}", _live.string());
        Install();
        return;
    }
    if (!fs::is_regular_file(_live)) return ReplaceWhatIsNoFile();
    if (HoldsNothing()) {
        LogInfo("GameDB {} holds no tables, as a first launch that could not finish leaves it: installing afresh",
                _live.string());
        Install();
        return;
    }
    try {
        if (IsLiveFileDamaged()) {
            ReplaceDamagedFile();
            return;
        }
        // Before the repair, which gives a lost version table the seed's version.
        const bool upgrade = NeedsUpgrade(seedVersion);
        if (!RepairSchema()) {
            ReplaceUnrepairableFile();
            return;
        }
        if (upgrade) {
            LogInfo("GameDB Found newer version of database in assest, storing current state and updating new configs");
            TableCopyFlow();
            LogInfo("GameDB - DB UPDATE DONE to Version {}", *seedVersion);
        }
    } catch (const engine::SaveError&) {
        // Refuse has already reported this one and cleaned up, and the game must not start on the
        // file.
        throw;
    } catch (const std::exception& failure) {
        RemoveWorkCopy();
        // The old file may have been set aside before the commit failed. Then there is nothing to
        // start on, and the failure has to go on.
        if (!fs::exists(_live)) throw;
        LogError("GameDB Could not check or upgrade the database, starting on it as it is: {}", failure.what());
    }
}

// Tells an absent version from an unreadable file: no table, no row or a text that is no number
// gives 0, which calls for an upgrade, while a failure gives nothing, which forbids one.
std::optional<int> DatabaseInstaller::CheckDBVersion(const fs::path& file) const {
    try {
        // Only a writer can roll back the journal of an interrupted save.
        Connection database(file, file == _live ? Connection::Access::Write : Connection::Access::Read,
                            _options.busyTimeoutMs);
        if (database.HasTable("db_version")) {
            for (const std::string& version : database.QueryColumn("SELECT db_version_version FROM db_version"))
                return engine::ParseInt(version).value_or(0);
        }
        LogInfo("GameDB CheckDBVersion - no db, assuming version 0.\n{} has no version row", file.string());
        return 0;
    } catch (const std::exception& failure) {
        LogError("GameDB Could not read the version of {}: {}", file.string(), failure.what());
        return std::nullopt;
    }
}

std::optional<int> DatabaseInstaller::SeedVersion() const {
    if (!fs::exists(_seed)) {
        LogInfo("GameDB Not found streaing asset:{}", _seed.string());
        return std::nullopt;
    }
    const std::optional<int> version = CheckDBVersion(_seed);
    if (version) LogInfo("GameDB Found streaming asset: {} version={}", _seed.string(), *version);
    return version;
}

// A file of zero bytes is a valid empty database to SQLite, so it opens without an error and has
// to be recognised by its missing tables.
bool DatabaseInstaller::HoldsNothing() const {
    try {
        // A writer rolls back the journal of an interrupted save first, which may hold what the file lacks.
        Connection live(_live, Connection::Access::Write, _options.busyTimeoutMs);
        // A connection returns every value as text, so the count is compared with the text 0.
        return live.QueryColumn("SELECT count(*) FROM sqlite_master").at(0) == "0";
    } catch (const std::exception&) {
        // Damaged, or held by another: the checks that follow decide.
        return false;
    }
}

bool DatabaseInstaller::IsLiveFileDamaged() const {
    try {
        Connection live(_live, Connection::Access::Write, _options.busyTimeoutMs);
        // A missing state table counts as damage, as there would be no player's rows to upgrade.
        // The check stops at its first finding, and answers ok when there is none.
        return !live.HasTable(schema::kStateTable) || live.QueryColumn("PRAGMA quick_check(1)").at(0) != "ok";
    } catch (const std::exception& failure) {
        if (IsCorrupt(failure)) return true;
        // A locked file, for example, proves no damage. Run then starts the game on it as it is.
        throw;
    }
}

// Without a readable version on both sides the file is left alone, so a true answer also means
// that the seed's version is known, and Run relies on that.
bool DatabaseInstaller::NeedsUpgrade(std::optional<int> seedVersion) const {
    const std::optional<int> version = CheckDBVersion(_live);
    if (!version) return false;
    LogInfo("GameDB Found db: {} vesion ={}", _live.string(), *version);
    if (!seedVersion) return false;
    if (_options.forceReset) LogInfo("GameDB Forcing database reset by local config setting");
    // Live 3 with seed 5 upgrades, and 5 with 5 does not. A live version of 0 upgrades whatever
    // the seed says, and a forced reset does so at any version; either way the player's rows are
    // carried over.
    return _options.forceReset || *version == 0 || (*version > 0 && *version < *seedVersion);
}

void DatabaseInstaller::Install() {
    try {
        // Comes before the journal is touched, so a missing seed changes nothing at the live path.
        StartWorkCopy();
        // A journal that outlived its database would be rolled back into the new one.
        if (fs::exists(JournalOf(_live)))
            fs::rename(JournalOf(_live), engine::UnusedPathBeside(_live, ".orphan-journal"));
        engine::CommitFile(_workCopy, _live);
    } catch (const std::system_error& failure) {
        Refuse(failure, "The database cannot be installed");
    }
    LogInfo("GameDB No local DB copy over the source db");
}

void DatabaseInstaller::TableCopyFlow() {
    // Keeps other writers out from the reading of the rows until the rename.
    Connection guard(_live, Connection::Access::Write, _options.busyTimeoutMs);
    // Takes the write lock at once but still lets the work copy's connection read. Nothing is
    // written through the guard, so its open transaction just ends with the connection, after the
    // commit.
    guard.Execute("BEGIN IMMEDIATE");

    StartWorkCopy();
    CarryPlayerRows();
    LogInfo("GameDB - Local DB copy exists - overriding");
    engine::CommitFile(_workCopy, _live);
}

// Tries to save the player's rows before giving them up. The live file stays in place until the
// work copy is complete, so a failure before that loses nothing.
void DatabaseInstaller::ReplaceDamagedFile() {
    try {
        StartWorkCopy();
        try {
            CarryPlayerRows();
        } catch (const std::exception& failure) {
            LogError("GameDB The player's rows cannot be read from the damaged database: {}", failure.what());
            // The first copy may hold some of the rows already, so it is thrown away and a clean
            // one is made from the seed.
            StartWorkCopy();
            engine::Static<engine::SaveHealth>().Tell(std::string(kFreshStartNotice));
        }
        SetLiveFileAside(".corrupt", "is damaged");
        engine::CommitFile(_workCopy, _live);
    } catch (const std::system_error& failure) {
        // A game on a file that cannot be read would show a new player's map, whose levels cannot be saved.
        Refuse(failure, "The database is damaged, and cannot be replaced");
    }
}

// True when the tables fit, rebuilt or not; false when only a replacement will do. Any other
// failure is thrown, and Run keeps the file.
bool DatabaseInstaller::RepairSchema() const {
    try {
        const std::vector<std::string> rebuilt = SchemaCheck(_live, _seed, _options.busyTimeoutMs).Repair();
        if (!rebuilt.empty())
            engine::LogWarning("GameDB Rebuilt from the seed's definition, keeping their rows: {}",
                               fmt::join(rebuilt, ", "));
        return true;
    } catch (const SchemaCheck::Unrepairable& failure) {
        LogError("GameDB The database's tables cannot be rebuilt: {}", failure.what());
        return false;
    } catch (const std::exception& failure) {
        // A file that cannot be written now is no reason to give up the player's rows.
        if (!IsRefused(failure)) throw;
        LogError("GameDB The database's tables cannot be rebuilt: {}", failure.what());
        return false;
    }
}

// Carries no rows over. The player is told last, once the new file is in place, and a failure
// before that goes to Run's handler.
void DatabaseInstaller::ReplaceUnrepairableFile() {
    StartWorkCopy();
    SetLiveFileAside(".unrepairable", "cannot be brought to the seed's tables");
    engine::CommitFile(_workCopy, _live);
    engine::Static<engine::SaveHealth>().Tell(std::string(kFreshStartNotice));
}

// A rename leaves the content of the folder untouched. The new name is kept because the notice has
// to mention it.
void DatabaseInstaller::ReplaceWhatIsNoFile() {
    fs::path aside;
    try {
        aside = SetLiveFileAside(".not-a-file", "is no file");
    } catch (const std::system_error& failure) {
        Refuse(failure, "The database is no file, and cannot be moved aside");
    }
    Install();
    engine::Static<engine::SaveHealth>().Tell(fmt::format(kNoFileNotice, aside.filename().string()));
}

void DatabaseInstaller::DownloadDefaultDB() {
    throw std::runtime_error("GameDB.DownloadDefaultDB() - not supported.");
}

// Does not return, so its callers need nothing after it. The fault is worked out once, for the
// report to the player and for the exception that Run lets through.
void DatabaseInstaller::Refuse(const std::system_error& failure, std::string_view why) const {
    RemoveWorkCopy();
    const engine::SaveFault fault = FaultOf(failure);
    engine::Static<engine::SaveHealth>().Report(engine::SaveStore::Database, fault);
    throw engine::SaveError(fault, fmt::format("GameDB {}: {}", why, failure.what()));
}

void DatabaseInstaller::StartWorkCopy() const {
    const std::optional<std::string> seed = engine::ReadFile(_seed);
    // Throws, so the seed can be dereferenced below. A work copy left by an earlier run is deleted
    // only once the seed has been read.
    if (!seed) DownloadDefaultDB();
    if (fs::remove(_workCopy)) LogInfo("GameDB - temp DB copy found - deleting");
    engine::WriteFileAtomically(_workCopy, *seed);
    LogInfo("GameDB DB temp copy");
}

void DatabaseInstaller::RemoveWorkCopy() const {
    // This runs while another failure is being handled, and one more exception from here would
    // hide it.
    std::error_code ignored;
    // The name under which an unfinished write of the work copy can be left.
    fs::remove(fs::path(_workCopy).concat(".new"), ignored);
    fs::remove(_workCopy, ignored);
}

// Fills the work copy from the live file, attached under the name test. Tables that are neither
// the state nor shared stay as the seed has them, which is how an upgrade brings in new content.
void DatabaseInstaller::CarryPlayerRows() const {
    Connection workCopy(_workCopy, Connection::Access::Write, _options.busyTimeoutMs);
    // An unfinished work copy is thrown away, so it needs no journal; and it is flushed once, when it is committed.
    workCopy.Query("PRAGMA main.journal_mode = OFF");
    workCopy.Execute("PRAGMA main.synchronous = OFF");
    workCopy.Execute("ATTACH DATABASE ? AS test", {_live.string()});
    LogInfo("GameDB - ATTACH DATABASE AS test");

    CarryTable(workCopy, schema::kStateTable);
    LogInfo("GameDB - INSERT INTO state SELECT * FROM test.state");
    // The list comes from the seed's tables: one that is new there has no rows to fetch and is
    // skipped, and one that only the live file has is not carried over.
    for (const std::string& table : workCopy.TablesEndingIn(schema::kSharedPostfix)) {
        if (workCopy.HasTable(table, "test")) CarryTable(workCopy, table);
    }
    if (workCopy.HasTable("sync_info", "test")) CarrySyncInfo(workCopy);

    workCopy.Execute("DETACH DATABASE 'test'");
    LogInfo("GameDB - DETACH test DATABASE ");
}

// The journal follows under the matching name. It then stays usable with the file that was set
// aside, and cannot be rolled back into the database that takes the live path.
fs::path DatabaseInstaller::SetLiveFileAside(std::string_view suffix, std::string_view why) const {
    const fs::path aside = engine::UnusedPathBeside(_live, suffix);
    fs::rename(_live, aside);
    if (fs::exists(JournalOf(_live))) fs::rename(JournalOf(_live), JournalOf(aside));
    LogError("GameDB The database {} and has been kept as {}", why, aside.string());
    return aside;
}

}  // namespace glitzway::data
