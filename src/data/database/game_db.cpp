#include "data/database/game_db.h"

#include "data/database/asset_utils.h"
#include "data/database/database_installer.h"
#include "data/database/schema.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/storage/save_health.h"
#include "engine/storage/save_lock.h"
#include "util/logging/debugger.h"

namespace glitzway::data {
namespace {

namespace fs = std::filesystem;
namespace Application = engine::Application;
using engine::LogError;
using engine::LogInfo;

/// On Android the package's files are packed, so SQLite needs a copy of the seed.
fs::path ReachableSeed(const fs::path& dbFolder) {
    const fs::path seed = Application::filesFolder() / schema::kDatabaseFile;
    if (Application::platform() != engine::Platform::Android) return seed;

    const fs::path copy = dbFolder / "AndroidTemp" / seed.filename();
    if (!AssetUtils::CopyStreamingAssetsFile(schema::kDatabaseFile, copy)) {
        LogInfo("GameDB Android: Faield to copy streaing asset to temp folde:{}", seed.string());
        return seed;
    }
    LogInfo("GameDB Android: Copied DB from streaming assets to temp folder:{}", copy.string());
    return copy;
}

}  // namespace

void GameDB::Terminate() {
    LogInfo("GameDB.Terminate()");
}

void GameDB::InitDB() {
    _dbPath = Application::dataFolder() / schema::kDatabaseFile;
    _seedPath = ReachableSeed(_dbPath.parent_path());
    DatabaseInstaller(_dbPath, _seedPath, _options).Run();
    // The file that the installer left, perhaps a fresh one, is the one that every write goes to from now on.
    engine::SaveLock& lock = engine::Static<engine::SaveLock>();
    if (lock.held() && !lock.TakeFile(_dbPath)) {
        engine::Static<engine::SaveHealth>().Report(engine::SaveStore::Database, engine::SaveFault::InUse);
        throw engine::SaveError(engine::SaveFault::InUse, "GameDB Another game holds the database");
    }
    SetupDbConnectionAndStatus();
}

void GameDB::InitLocalDB() {
    util::Debugger::Assert(Application::isEditor(), "Local db can only be used in Engine Editor");
    _dbPath = Application::filesFolder() / schema::kDatabaseFile;
    _seedPath = _dbPath;
    SetupDbConnectionAndStatus();
}

void GameDB::SetupDbConnectionAndStatus() {
    LogInfo("URI=file:{0};Timeout={1};DefaultTimeout={1}", _dbPath.string(), _options.busyTimeoutMs);
    _listStateTables = GetAllTableNamesWithPostfix(schema::kSharedPostfix);
    // An upload that was under way when the game last stopped may never have arrived.
    SetSyncStatus(SyncStatus::InProgress, SyncStatus::Outdated);
}

Connection GameDB::ConnectDB() const {
    // A path moved or swapped under the game leads to another's save, or to none: it is not this game's to write.
    if (!engine::Static<engine::SaveLock>().LeadsToFile(_dbPath)) {
        throw engine::SaveError(engine::SaveFault::Moved,
                                fmt::format("{} no longer leads to the save that this game opened", _dbPath.string()));
    }
    return Connection(_dbPath, Connection::Access::Write, _options.busyTimeoutMs);
}

Connection GameDB::ConnectToRead() const {
    const engine::SaveLock& lock = engine::Static<engine::SaveLock>();
    if (lock.LeadsToFile(_dbPath)) return ConnectDB();
    // The file that the game opened, wherever it now lies: what the game shows stays the player's own.
    return Connection(lock.heldFileName(), Connection::Access::Read, _options.busyTimeoutMs);
}

bool GameDB::WithConnection(const std::function<void(Connection&)>& work) const {
    std::scoped_lock lock(_dbAccessLock);
    try {
        if (Connection* open = WorkConnection()) {
            work(*open);
        } else {
            Connection connection = ConnectToRead();
            work(connection);
        }
        return true;
    } catch (const std::exception& failure) {
        engine::Console().Write(engine::LogLevel::Exception, fmt::format("GameDB {}", failure.what()));
        return false;
    }
}

std::optional<GameDB::Rows> GameDB::Select(const std::string& query, Connection::Values values) const {
    if (_options.debugQueries) LogInfo("GameDB Activating query: {}", query);
    std::optional<Rows> rows;
    WithConnection([&](Connection& connection) { rows = connection.Query(query, values); });
    return rows;
}

std::optional<int> GameDB::ExecuteQueryWithLockCheck(const std::string& query, Connection::Values values,
                                                     int attempts) const {
    std::scoped_lock lock(_dbAccessLock);
    if (_work.depth == 0 && !_held.empty()) return ExecuteAfterHeldWork(query, values, attempts);
    // Every write of a scope, so that the whole of it can be made again if the disk refuses it.
    if (_work.depth > 0) _work.statements.push_back({query, {values.begin(), values.end()}});
    // A scope that failed writes nothing more: it is going to be rolled back.
    if (_work.depth > 0 && (_work.failed || !WorkConnection())) return std::nullopt;

    std::optional<int> count;
    engine::SaveFault fault = engine::SaveFault::None;
    bool refused = false;
    for (int attempt = 1; attempt <= attempts && !count; ++attempt) {
        try {
            Connection* open = WorkConnection();
            count = open ? open->Execute(query, values) : ConnectDB().Execute(query, values);
        } catch (const std::exception& failure) {
            LogError("GameDB Query failed with message: {}\n{}", failure.what(), query);
            fault = FaultOf(failure);
            refused = IsRefused(failure);
            if (IsLocked(failure)) {
                LogInfo("GameDB Query failed due locked database, attempting to fix #{}", attempt);
            } else {
                LogError("GameDB Query failed due error (not fixed): {}\n{}", failure.what(), query);
                if (_work.depth > 0) break;
            }
        }
    }
    if (!count) LogInfo("GameDB Failed to perform query {} times. Canceling query.\n", attempts);
    if (_options.debugQueries) LogInfo("GameDB Activated query (affected {} rows):\n{}", count.value_or(0), query);

    if (_work.depth > 0) {
        // The transaction tells the disk's answer when it ends.
        _work.wrote = true;
        if (!count) {
            _work.failed = true;
            _work.undo |= refused;
            ReportWrite(fault);
        }
    } else {
        ReportWrite(count ? engine::SaveFault::None : fault);
        // Made again before the next write, unless nothing can make it.
        if (!count && !refused) _held.push_back({query, {values.begin(), values.end()}});
    }
    return count;
}

bool GameDB::ChangesARow(const std::string& query, Connection::Values values) const {
    return ExecuteQueryWithLockCheck(query, values) > 0;
}

std::vector<std::string> GameDB::GetAllConfigTableNames() {
    return GetAllTableNamesWithPostfix(schema::kConfigPostfix);
}

std::vector<std::string> GameDB::GetAllTableNamesWithPostfix(std::string_view postfix) const {
    std::vector<std::string> names;
    WithConnection([&](Connection& connection) { names = connection.TablesEndingIn(postfix); });
    return names;
}

bool GameDB::TableExists(std::string_view tableName) {
    bool exists = false;
    WithConnection([&](Connection& connection) { exists = connection.HasTable(tableName); });
    return exists;
}

bool GameDB::LacksTable(std::string_view tableName) const {
    bool lacks = false;
    WithConnection([&](Connection& connection) { lacks = !connection.HasTable(tableName); });
    return lacks;
}

bool GameDB::IsTableOfKind(std::string_view table, std::string_view postfix) {
    return table.ends_with(postfix) && TableExists(table);
}

}  // namespace glitzway::data
