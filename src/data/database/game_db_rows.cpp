/*
 * Reads and writes the rows of the state, configuration and shared-state tables as JSON text, and
 * settles what becomes of a row that cannot be parsed. Reads go through `Select` and hand each
 * text to the caller's reader, whose `JsonError` marks the row as unusable. An unusable player's
 * row is copied to a file beside the database and the player is told, while a configuration row is
 * looked up in the shipped database instead. Writes go through `ExecuteQueryWithLockCheck`, and so
 * join an open unit of work; those that carry the server's data call `MarkFromServer` before their
 * statement.
 */
#include "data/database/game_db.h"
#include "data/database/schema.h"
#include "data/records/lookup.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/storage/save_health.h"

namespace glitzway::data {
namespace {

using engine::LogError;
using engine::LogInfo;

// The first gap takes the part, the second what became of it: "Part of your saved game, your
// items, could not be read, so it starts afresh."
constexpr std::string_view kFreshStartNotice = "Part of your saved game, {}, {}. The rest of your save is as it was.";
constexpr std::string_view kUnreadable = "could not be read, so it starts afresh";
constexpr std::string_view kPartlyUnreadable = "could not all be read, so what could not be read starts afresh";
constexpr std::string_view kDamagedGameNotice =
    "Part of the game itself is damaged, and the game cannot mend it: some levels or items may be missing. Install the "
    "game again to mend it; your saved game is kept as it is.";

// `PartlyUsableRow` is caught as a `JsonError` like the rest, so only the cast tells a row that
// was read in part from one that was not read.
bool IsPartlyUsable(const engine::JsonError& failure) {
    return dynamic_cast<const PartlyUsableRow*>(&failure) != nullptr;
}

/// Each row as its id and its data.
std::string SelectAllRows(std::string_view table) {
    const TableNames names(table);
    // SQL cannot bind table or column names as parameters, so they are formatted in. The order by
    // rowid makes the order of the rows definite, which SQLite does not promise without it.
    return fmt::format("SELECT {}, {} FROM {} ORDER BY rowid", names.id, names.data, names.table);
}

const std::string& IdOf(const Connection::Row& row) {
    return row.front();
}

// Empty text is not valid JSON, so it is read as an object without fields. The view points into
// `row`, which must outlive it.
std::string_view RecordText(const Connection::Row& row) {
    return row.back().empty() ? std::string_view("{}") : row.back();
}

std::string StatusText(SyncStatus status) {
    return std::to_string(static_cast<int>(status));
}

/// What a player would call the record of a state row, or of a row of a shared-state table.
std::string PartOfTheSave(std::string_view owner, std::string_view rowId) {
    // The one owner whose notice names the row: with `rowId` "12" it gives "your stars in level
    // 12".
    if (owner == "level_state") return fmt::format("your stars in level {}", rowId);
    static constexpr std::pair<std::string_view, std::string_view> kParts[] = {
        {"currencyState", "your coins and Edgars"},
        {"inventoryState", "your items"},
        {"progressState", "your progress"},
        {"playerState", "your fame and your map"},
        {"settingsState", "your settings"},
        {"rewardState", "your rewards"},
        {"energyState", "your energy"},
        {"achievementState", "your achievements"},
    };
    for (const auto& [id, part] : kParts)
        if (id == owner) return std::string(part);
    // An owner missing from the list still gets words that fit the notice.
    return "a record of your play";
}

/// Reads one row of a configuration table; false, logged, when it cannot be used.
bool ReadConfigRow(const std::function<void(std::string_view)>& readOne, const Connection::Row& row,
                   std::string_view recordType) {
    // Only a `JsonError` costs just the row; any other exception leaves the whole read.
    try {
        readOne(RecordText(row));
        return true;
    } catch (const engine::JsonError& failure) {
        LogError("{}:GameDB Loading config item failed by model exception:\nException message: {}\nSkipped item: {}",
                 recordType, failure.what(), row.back());
        return false;
    }
}

}  // namespace

// Tells at every call; `ReadConfig` keeps itself to one notice with `_toldOfDamagedGame`.
void TellOfDamagedGame() {
    engine::Static<engine::SaveHealth>().Tell(std::string(kDamagedGameNotice));
}

// Answers whether the stored row may be written over, not whether it was read. That is true for a
// row that was read, one that is missing and one whose text has been kept; it is false when the
// query failed or the copy could not be made, as a write would then lose the player's data.
bool GameDB::ReadState(std::string_view stateId, const RowReader& read) {
    const std::optional<Rows> rows = Select("SELECT state_data FROM state WHERE state_id = ?", {stateId});
    bool safeToWrite = rows.has_value();
    if (rows && !rows->empty()) {
        try {
            read(RecordText(rows->front()));
            return true;
        } catch (const engine::JsonError& failure) {
            engine::Console().Write(engine::LogLevel::Exception, failure.what());
            // A copy that fails turns the answer to false, but the player is told either way.
            safeToWrite = KeepUnreadableRow(stateId, RecordText(rows->front()));
            TellOfAFreshStart(stateId, IsPartlyUsable(failure) ? kPartlyUnreadable : kUnreadable);
        }
    } else if (rows) {
        TellOfAFreshStart(stateId, "was missing, so it starts afresh");
    }
    LogError("GameDB failed loading state: {}", stateId);
    return safeToWrite;
}

void GameDB::TellOfAFreshStart(std::string_view owner, std::string_view what, std::string_view rowId) {
    // The key joins owner and row, such as "level_state/12", or "currencyState/" for a state.
    // `insert` answers false in `second` for a key already there, so later reads of the same
    // record stay silent.
    if (!_toldOfAFreshStart.insert(fmt::format("{}/{}", owner, rowId)).second) return;
    engine::Static<engine::SaveHealth>().Tell(fmt::format(kFreshStartNotice, PartOfTheSave(owner, rowId), what));
}

std::optional<GameDB::Rows> GameDB::ShippedRows(std::string_view table) const {
    try {
        Connection shipped(_seedPath, Connection::Access::Read, _options.busyTimeoutMs);
        // A table that has gone counts as no rows here, and the recorded count below decides
        // whether that is a loss.
        Rows rows = shipped.HasTable(table) ? shipped.Query(SelectAllRows(table)) : Rows();
        const std::vector<std::string> count =
            shipped.QueryColumn(fmt::format("SELECT {} FROM {} WHERE {} = ?", schema::kShippedRowsCount,
                                            schema::kShippedRowsTable, schema::kShippedRowsName),
                                {table});
        const std::optional<int> shippedCount = count.empty() ? std::nullopt : engine::ParseInt(count.front());
        // With 40 recorded, 38 rows are refused and 40 are accepted; a recorded 0 accepts an empty
        // table. A count that is absent or not a number is refused too, since nothing then shows
        // that the rows are complete.
        if (!shippedCount || *shippedCount > static_cast<int>(rows.size())) {
            LogError("GameDB the shipped database's {} has lost rows: it holds {} of {}", table, rows.size(),
                     count.empty() ? "an unknown number" : count.front());
            return std::nullopt;
        }
        return rows;
    } catch (const std::exception& failure) {
        LogError("GameDB could not read the shipped database's {}: {}", table, failure.what());
        return std::nullopt;
    }
}

// False only when the table itself could not be read. Rows that cannot be mended still give true,
// with the loss logged and the player told.
bool GameDB::ReadConfig(std::string_view table, std::string_view recordType, const RowReader& readOne) {
    const std::string query = SelectAllRows(table);
    std::optional<Rows> rows = Select(query);
    // A table that has gone is one with no rows; only a file that cannot be read now keeps the rows held.
    if (!rows && LacksTable(table)) rows.emplace();
    if (!rows) return false;
    if (_options.debugQueries) LogInfo("GameDB LoadConfig (got {} records): {}", rows->size(), query);

    // Row by row: one that cannot be read costs that row, not the whole table (a campaign of levels for one), and
    // the shipped database, which a configuration row from the server only ever replaces, has one to take its place.
    std::optional<std::optional<Rows>> shipped;
    // The outer optional says whether the shipped rows have been asked for, the inner one whether
    // they could be had. A table whose rows all read well never opens the shipped database, and a
    // failed attempt is not repeated for each bad row. The reference matters: `spare` points into
    // these rows.
    auto shippedRows = [&]() -> const std::optional<Rows>& {
        if (!shipped) shipped = ShippedRows(table);
        return *shipped;
    };
    bool mended = true;
    for (const Connection::Row& row : *rows) {
        if (ReadConfigRow(readOne, row, recordType)) continue;
        // A row that the game did not ship with came from the server, which may send it again.
        const Connection::Row* spare = shippedRows() ? FindBy(*shippedRows(), IdOf, row[0]) : nullptr;
        if (!spare) {
            // If the shipped rows are known, the bad row is not one of them and is no damage to
            // the game. If they are not known, that cannot be told, so the table counts as not
            // mended. Once false, `mended` stays false through the loop.
            mended = mended && shippedRows().has_value();
        } else if (ReadConfigRow(readOne, *spare, recordType)) {
            engine::LogWarning("GameDB {} \"{}\" has been taken from the shipped database", table, row[0]);
        } else {
            // The shipped row of the same id is unreadable as well, so nothing is left to take its
            // place.
            mended = false;
        }
    }
    if (rows->empty()) {
        // With no rows the loop above did not run, so setting `mended` anew loses no earlier
        // failure.
        mended = shippedRows().has_value();
        // The read stands first in the `&&`, so the rows after a bad one are still handed to the
        // reader.
        for (const Connection::Row& row : shippedRows().value_or(Rows()))
            mended = ReadConfigRow(readOne, row, recordType) && mended;
        // `mended` can be true here only if the shipped rows exist, which makes the `->` after it
        // valid.
        if (mended && !shippedRows()->empty())
            engine::LogWarning("GameDB {} has no rows, and has taken the shipped database's", table);
    }
    if (!mended) {
        LogError("GameDB {} cannot be mended from the shipped database", table);
        // `exchange` sets the flag and gives its old value, so several damaged tables lead to one
        // notice.
        if (!std::exchange(_toldOfDamagedGame, true)) TellOfDamagedGame();
    }
    return true;
}

// False only when the query failed; unreadable rows still give true. `setAside` may be null, and
// otherwise receives the ids of the rows that were unreadable, wholly or in part, and whose text
// is kept.
bool GameDB::ReadSharedState(std::string_view table, const RowReader& readOne, std::vector<std::string>* setAside) {
    const std::string query = SelectAllRows(table);
    const std::optional<Rows> rows = Select(query);
    if (!rows) return false;
    if (_options.debugQueries) LogInfo("GameDB LoadSharedState (got {} records): {}", rows->size(), query);

    for (const Connection::Row& row : *rows) {
        try {
            readOne(RecordText(row));
        } catch (const engine::JsonError& failure) {
            const bool partly = IsPartlyUsable(failure);
            LogInfo("GameDB Loading shared item failed by  exception:\nException message: {}\n{} item: {}",
                    failure.what(), partly ? "Partly read" : "Skipped", row.back());
            // The row's id is part of the key, so levels 3 and 7 each get a notice of their own.
            TellOfAFreshStart(table, partly ? kPartlyUnreadable : kUnreadable, row[0]);
            // The copy is made whether or not the caller wants the ids. An id whose copy failed is
            // left out, so the caller must not take the list for all the unreadable rows.
            if (KeepUnreadableRow(table, row.back()) && setAside) setAside->push_back(row[0]);
        }
    }
    return true;
}

bool GameDB::KeepUnreadableRow(std::string_view owner, std::string_view text) const {
    // Named after its text, so that reading the same row again and again leaves one copy.
    const std::filesystem::path copy =
        _dbPath.parent_path() / fmt::format("{}-{:016x}.unreadable", owner, std::hash<std::string_view>()(text));
    try {
        // A file already under this name is taken for the finished copy, so a half-written one
        // must never stand there.
        if (!std::filesystem::exists(copy)) engine::WriteFileAtomically(copy, text);
        engine::LogWarning("GameDB An unreadable row has been kept as {}", copy.string());
        // True also when an earlier read had made the copy.
        return true;
    } catch (const std::exception& failure) {
        LogError("GameDB Could not keep an unreadable row: {}", failure.what());
        return false;
    }
}

// Stores a change that the server has yet to receive, whereas `SyncState` stores a row as already
// in step with it.
bool GameDB::UpdateState(std::string_view stateId, std::string_view data) {
    return SaveState(stateId, data, SyncStatus::Outdated);
}

bool GameDB::SyncState(std::string_view stateId, std::string_view data) {
    return SaveState(stateId, data, SyncStatus::Updated);
}

bool GameDB::SaveState(std::string_view stateId, std::string_view data, SyncStatus stateSync) {
    // A row of the game's that has gone is made again, as one that could not be read is written over. A state the
    // game does not know is a save that cannot be made.
    if (stateSync == SyncStatus::Updated) MarkFromServer();
    const bool known = std::ranges::count(schema::kStateNames, stateId) > 0;
    // The numbered parameters let both statements take the same list of values, although the
    // insert uses `?2` and `?3` twice and the update names them in another order.
    const std::optional<int> count =
        ExecuteQueryWithLockCheck(known ? "INSERT INTO state (state_id, state_data, state_sync) VALUES (?1, ?2, ?3) "
                                          "ON CONFLICT (state_id) DO UPDATE SET state_data = ?2, state_sync = ?3"
                                        : "UPDATE state SET state_data = ?2, state_sync = ?3 WHERE state_id = ?1",
                                  {stateId, data, StatusText(stateSync)});
    // Zero can come only from the plain update of an unknown state, as the upsert changes a row
    // whenever it succeeds. Such a statement did not fail, so the open scope has to be spoiled
    // here. An empty count is a failure that `ExecuteQueryWithLockCheck` has already recorded; it
    // equals no number and is less than any, so it gives false below.
    if (count == 0) SpoilWork();
    return count > 0;
}

bool GameDB::SaveConfig(std::string_view configTable, std::string_view configId, std::string_view configData) {
    MarkFromServer();
    // The check comes first because the table's name goes into the SQL text. A lookup that fails
    // looks like a missing table, and the row is skipped.
    if (IsTableOfKind(configTable, schema::kConfigPostfix)) return SaveRowData(configTable, configId, configData);
    engine::LogWarning("GameDB - Skipping save of non existing config table: {}", configTable);
    return false;
}

bool GameDB::SaveSharedState(std::string_view table, std::string_view sharedId, std::string_view sharedData) {
    MarkFromServer();
    if (IsTableOfKind(table, schema::kSharedPostfix)) return SaveRowData(table, sharedId, sharedData);
    engine::LogWarning("GameDB - Skipping save of non existing shared state table: {}", table);
    return false;
}

// Rows are updated in place rather than replaced, because lookups depend on their order.
bool GameDB::SaveRowData(std::string_view table, std::string_view id, std::string_view data) const {
    const TableNames names(table);
    const std::optional<int> updated = ExecuteQueryWithLockCheck(
        fmt::format("UPDATE {} SET {} = ? WHERE {} = ?", names.table, names.data, names.id), {data, id});
    // An empty count also differs from 0, so a failed update returns false without trying the
    // insert. SQLite counts a matched row even if its data stays the same, so 0 means that the id
    // is new.
    if (updated != 0) return updated.has_value();

    if (_options.debugQueries) LogInfo("GameDB Update failed (new id), inserting new row");
    return ChangesARow(fmt::format("INSERT INTO {} ({}, {}) VALUES (?, ?)", names.table, names.id, names.data),
                       {id, data});
}

bool GameDB::WriteSharedRow(std::string_view table, std::string_view id, std::string_view data, SyncStatus status) {
    if (status == SyncStatus::Updated) MarkFromServer();
    const TableNames names(table);
    // One statement inserts or updates, and unlike `SaveRowData` it stores the status with the
    // data. The conflict clause needs a unique id column in the table, and it updates the row in
    // place, so the row keeps its position in the rowid order.
    return ChangesARow(fmt::format("INSERT INTO {0} ({1}, {2}, {3}) VALUES (?1, ?2, ?3) "
                                   "ON CONFLICT ({1}) DO UPDATE SET {2} = ?2, {3} = ?3",
                                   names.table, names.id, names.data, names.sync),
                       {id, data, StatusText(status)});
}

bool GameDB::DeleteRow(std::string_view table, std::string_view id) {
    const TableNames names(table);
    // False both when no row has this id and when the statement failed.
    return ChangesARow(fmt::format("DELETE FROM {} WHERE {} = ?", names.table, names.id), {id});
}

bool GameDB::ClearSharedTable(std::string_view table) {
    const std::optional<int> count = ExecuteQueryWithLockCheck("DELETE FROM " + TableNames(table).table);
    if (count) LogInfo("Clear shared table \"{}\" - {} rows", table, *count);
    // Emptying a table that has no rows is a success, so the test is for an answer and not for a
    // count above zero, as it is in `DeleteRow`.
    return count.has_value();
}

}  // namespace glitzway::data
