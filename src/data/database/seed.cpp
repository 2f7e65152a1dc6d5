/*
 * Writes a complete SQLite file from the schema's lists and the rows of a `Seed`, in one
 * transaction. Each table is created before its rows go in, and the row counts come from the same
 * `configRows` that filled the tables. The inserts name no columns, so their values must follow
 * the order of the `CREATE TABLE` statements.
 */
#include "data/database/seed.h"

#include <fstream>

#include <fmt/format.h>

#include "data/database/connection.h"
#include "data/database/schema.h"

namespace glitzway::data {
namespace {

void CreatePlayerTable(Connection& database, std::string_view name) {
    const TableNames names(name);
    database.Execute(fmt::format("CREATE TABLE {} ({} TEXT PRIMARY KEY, {} TEXT, {} INTEGER NOT NULL DEFAULT 0)",
                                 names.table, names.id, names.data, names.sync));
}

void CreateConfigTable(Connection& database, std::string_view name) {
    const TableNames names(name);
    database.Execute(fmt::format("CREATE TABLE {} ({} TEXT PRIMARY KEY, {} TEXT)", names.table, names.id, names.data));
}

}  // namespace

void Seed::WriteTo(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    // SQLite takes an empty file for a new database. With old contents left in place, the first
    // `CREATE TABLE` would meet a table that exists already.
    std::ofstream(file, std::ios::trunc).close();

    Connection database(file, Connection::Access::Write);
    // Speed is bought with durability: a stop midway can leave a file that is of no use and must
    // be written again. Both settings come before `BEGIN`, since SQLite does not change them
    // inside a transaction.
    database.Query("PRAGMA journal_mode = OFF");
    database.Execute("PRAGMA synchronous = OFF");
    database.Execute("BEGIN");
    database.Execute("CREATE TABLE db_version (db_version_version INTEGER)");
    database.Execute("INSERT INTO db_version VALUES (?)", {std::to_string(version)});

    database.Execute("CREATE TABLE sync_info (sync_info_key TEXT PRIMARY KEY, sync_info_value TEXT)");
    for (const schema::SyncKey& sync : schema::kSyncKeys)
        database.Execute("INSERT INTO sync_info VALUES (?, ?)", {sync.key, sync.seedValue});

    CreatePlayerTable(database, schema::kStateTable);
    for (std::string_view state : schema::kStateNames) {
        // The schema's list decides which rows exist; `stateRows` only fills them.
        const auto given = stateRows.find(std::string(state));
        database.Execute("INSERT INTO state VALUES (?, ?, 0)", {state, given == stateRows.end() ? "" : given->second});
    }
    for (std::string_view table : schema::kSharedTables) CreatePlayerTable(database, table);

    for (std::string_view table : schema::kConfigTables) CreateConfigTable(database, table);
    // The insert fails for a table that `kConfigTables` does not list, and for an id given twice
    // in one table.
    for (const auto& [table, rows] : configRows) {
        const std::string insert = fmt::format("INSERT INTO {} VALUES (?, ?)", TableNames(table).table);
        for (const Row& row : rows) database.Execute(insert, {row.id, row.data});
    }
    database.Execute(fmt::format("CREATE TABLE {} ({} TEXT PRIMARY KEY, {} INTEGER NOT NULL)",
                                 schema::kShippedRowsTable, schema::kShippedRowsName, schema::kShippedRowsCount));
    // Goes through the schema's list, not `configRows`, so a table without rows is recorded too,
    // with 0. The count is bound as text, and the column's INTEGER type turns "3" into 3.
    for (std::string_view table : schema::kConfigTables) {
        const auto rows = configRows.find(std::string(table));
        database.Execute(fmt::format("INSERT INTO {} VALUES (?, ?)", schema::kShippedRowsTable),
                         {table, std::to_string(rows == configRows.end() ? 0 : rows->second.size())});
    }
    database.Execute("COMMIT");
}

}  // namespace glitzway::data
