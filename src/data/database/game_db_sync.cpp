/*
 * Moves the player's rows through their upload statuses, and keeps the key-value texts in
 * sync_info. A shared table takes part once it is registered in `_listStateTables`, the list that
 * the loops over shared tables walk. GetOutdatedData reads the Outdated rows and then marks them
 * InProgress, while ResetPlayerRows fills the state rows from the seed and empties the shared
 * tables. Work that spans tables relies on a unit of work to be saved whole.
 */
#include <algorithm>

#include "data/database/game_db.h"
#include "data/database/schema.h"
#include "data/database/unit_of_work.h"
#include "engine/base/log.h"

namespace glitzway::data {

using engine::LogInfo;

bool GameDB::RegisterAndInitSharedState(std::string_view tableName) {
    if (std::ranges::count(_listStateTables, tableName) > 0) return false;
    _listStateTables.emplace_back(tableName);
    // Only Outdated rows are handed out, so rows still marked InProgress at registration would be
    // passed over without this.
    ChangeStatus(tableName, SyncStatus::InProgress, SyncStatus::Outdated);
    return true;
}

// An empty text may mean a failed query, a missing key or a stored empty value, and the caller
// cannot tell which.
std::string GameDB::LoadSyncInfo(std::string_view key) {
    const std::optional<Rows> rows = Select("SELECT sync_info_value FROM sync_info WHERE sync_info_key = ?", {key});
    if (!rows) return {};
    if (rows->empty()) {
        engine::LogError("Missing key in sync_info table :{}", key);
        return {};
    }
    const std::string& value = rows->front().front();
    if (_options.debugQueries)
        LogInfo("GameDB Loaded sync info: \"{}\"=\"{}\"", key, key == schema::kTokenKey ? "***" : value);
    return value;
}

bool GameDB::SaveSyncInfo(std::string_view key, std::string_view value) {
    const std::optional<int> count =
        ExecuteQueryWithLockCheck("UPDATE sync_info SET sync_info_value = ? WHERE sync_info_key = ?", {value, key}, 1);
    // A key the seed lacks is a save that cannot be made.
    if (count == 0) SpoilWork();
    // An empty optional neither equals 0 nor exceeds it, so a failed query answers false and skips
    // the call above.
    return count > 0;
}

// The statuses go into the text as numbers: InProgress to Outdated sets 1 where the row holds 2.
// Reordering SyncStatus would therefore change what stored rows mean.
std::optional<int> GameDB::ChangeStatus(std::string_view table, SyncStatus from, SyncStatus to) const {
    const TableNames names(table);
    return ExecuteQueryWithLockCheck(fmt::format("UPDATE {0} SET {1} = {2} WHERE {1} = {3}", names.table, names.sync,
                                                 static_cast<int>(to), static_cast<int>(from)));
}

bool GameDB::SetStateDataAsOutdated() {
    // Tests whether the update ran, not its count, so 0 matching rows still succeed.
    if (!ChangeStatus(schema::kStateTable, SyncStatus::Updated, SyncStatus::Outdated)) return false;
    LogInfo("GameDB - set all updated states as outdated to force sync of all states");
    return true;
}

std::optional<PlayerTables> GameDB::ResetPlayerRows() {
    std::vector<Connection::Row> shipped;
    try {
        shipped = Connection(_seedPath, Connection::Access::Read, _options.busyTimeoutMs)
                      .Query("SELECT state_id, state_data FROM state ORDER BY rowid");
    } catch (const std::exception& failure) {
        engine::LogError("GameDB could not read a new player's rows: {}", failure.what());
        SpoilWork();
        return std::nullopt;
    }
    PlayerTables reset;
    bool done = true;
    for (const Connection::Row& row : shipped) {
        // The call stands before `&& done` so that it runs even after an earlier failure; the
        // other way round, the first failure would skip the remaining rows. Updated keeps the
        // shipped rows out of the next upload.
        done = SaveState(row[0], row[1], SyncStatus::Updated) && done;
        reset.states.push_back(row[0]);
    }
    for (const std::string& table : _listStateTables) {
        done = ClearSharedTable(table) && done;
        reset.sharedTables.push_back(table);
    }
    if (!done) {
        SpoilWork();
        return std::nullopt;
    }
    LogInfo("GameDB - the player's rows are a new player's");
    return reset;
}

int GameDB::SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) {
    UnitOfWork work(*this);
    std::optional<int> count = ChangeStatus(schema::kStateTable, oldStatus, newStatus);
    // Each pass replaces the count: with 5 state rows changed, then 3 and 0 in two shared tables,
    // the answer is 0.
    for (const std::string& table : _listStateTables) count = ChangeStatus(table, oldStatus, newStatus);
    return count.value_or(0);
}

GameDB::Rows GameDB::SelectOutdated(std::string_view table, std::string_view kind) const {
    const TableNames names(table);
    const std::string query = fmt::format("SELECT {}, {} FROM {} WHERE {} = {} ORDER BY rowid", names.id, names.data,
                                          names.table, names.sync, static_cast<int>(SyncStatus::Outdated));
    Rows rows = Select(query).value_or(Rows());
    if (_options.debugQueries) LogInfo("GameDB GetOutdatedData (got {}{} records): {}", rows.size(), kind, query);
    return rows;
}

int GameDB::GetOutdatedData(engine::Members<std::string>& outdatedStates) {
    outdatedStates.clear();
    for (const Connection::Row& row : SelectOutdated(schema::kStateTable, "state")) {
        if (_options.debugQueries) LogInfo("GameDB Syncing state to server: id={} data={}", row[0], row[1]);
        outdatedStates.emplace_back(row[0], row[1]);
    }
    if (outdatedStates.empty()) return 0;
    // The update picks rows by status, not by the ids read above, so both must see the same rows;
    // the other overload holds them in one unit of work.
    return ChangeStatus(schema::kStateTable, SyncStatus::Outdated, SyncStatus::InProgress).value_or(0);
}

SyncUpdates GameDB::GetOutdatedData() {
    UnitOfWork work(*this);
    SyncUpdates updates;
    GetOutdatedData(updates.playerData);
    for (const std::string& table : _listStateTables) {
        std::vector<std::string> texts;
        for (const Connection::Row& row : SelectOutdated(table, "shared")) {
            LogInfo("GameDB Syncing shared to server: id={} data={}", row[0], row[1]);
            texts.push_back(row[1]);
        }
        if (texts.empty()) continue;
        ChangeStatus(table, SyncStatus::Outdated, SyncStatus::InProgress);
        updates.listStateData.emplace_back(table, std::move(texts));
    }
    return updates;
}

}  // namespace glitzway::data
