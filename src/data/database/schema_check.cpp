/*
 * Compares the tables of two SQLite databases over one connection, the seed being attached beside
 * the live file, and rebuilds the live tables that fall short. Both shapes are read and the short
 * tables listed first; one transaction then covers every rebuild, and none is opened when the list
 * is empty.
 */
#include "data/database/schema_check.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/database/connection.h"
#include "data/database/schema.h"
#include "engine/base/text.h"

namespace glitzway::data {
namespace {

struct Column {
    std::string name;
    std::string type;
    // SQLite gives 0 for a column outside the primary key and its place in the key, from 1, for
    // the others. Only the difference between zero and nonzero is kept.
    bool key = false;

    bool operator==(const Column&) const = default;
};

struct Table {
    std::string definition;
    std::vector<Column> columns;
};

using Tables = std::map<std::string, Table>;

// An inner quote is doubled, so a"b becomes "a""b". Quoting is also what lets the hyphens of
// "-before-repair" stand in a table name.
std::string Quoted(std::string_view name) {
    return fmt::format("\"{}\"", engine::ReplaceAll(name, "\"", "\"\""));
}

// The query gives one row per column, so a table with three columns sets its definition three
// times, to the same text. Types are compared in upper case, so `text` and `TEXT` agree.
Tables ReadTables(Connection& database, std::string_view schemaName) {
    const std::string query = fmt::format(
        "SELECT m.name, m.sql, p.name, upper(p.type), p.pk FROM {0}.sqlite_master m, pragma_table_info(m.name, '{1}') "
        "p "
        "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%' ORDER BY m.name, p.cid",
        Quoted(schemaName), schemaName);
    Tables tables;
    for (Connection::Row& row : database.Query(query)) {
        Table& table = tables[row[0]];
        table.definition = std::move(row[1]);
        table.columns.push_back({std::move(row[2]), std::move(row[3]), row[4] != "0"});
    }
    return tables;
}

// The order of columns does not matter, and a column that only the live table has does not count
// against it.
bool FallsShort(const Table& live, const Table& seed) {
    return std::ranges::any_of(seed.columns, [&](const Column& column) {
        return std::ranges::find(live.columns, column) == live.columns.end();
    });
}

bool HoldsPlayerRows(std::string_view table) {
    return !table.ends_with(schema::kConfigPostfix);
}

/// The seed's columns that the old table has too, in the seed's order.
std::string CarriedColumns(const Table& live, const Table& seed, std::string_view table) {
    std::vector<std::string> names;
    for (const Column& column : seed.columns) {
        const bool kept = std::ranges::any_of(live.columns, [&](const Column& old) { return old.name == column.name; });
        if (kept) {
            // A missing column outside the key is just left out, and the new table fills it with
            // its default: from a live (id, data) and a seed (id, data, sync), the list is "id",
            // "data".
            names.push_back(Quoted(column.name));
        } else if (column.key) {
            throw SchemaCheck::Unrepairable(fmt::format("{} has lost its key {}", table, column.name));
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

void Rebuild(Connection& database, const std::string& name, const Table* live, const Table& seed) {
    const std::string table = Quoted(name);
    const std::string old = Quoted(name + "-before-repair");
    // The seed's definition creates the table under its own name, so the old one has to give up
    // that name first.
    if (live) database.Execute(fmt::format("ALTER TABLE main.{} RENAME TO {}", table, old));
    database.Execute(seed.definition);
    if (live && HoldsPlayerRows(name)) {
        const std::string columns = CarriedColumns(*live, seed, name);
        // Rows can collide if the old table did not have this key. They are copied in `rowid`
        // order and each replaces the one before, so the last of them stays.
        database.Execute(fmt::format("INSERT OR REPLACE INTO main.{0} ({1}) SELECT {1} FROM main.{2} ORDER BY rowid",
                                     table, columns, old));
    }
    // The seed's rows where the player has none: a new player's state, the sync keys, or the configuration.
    database.Execute(fmt::format("INSERT OR IGNORE INTO main.{0} SELECT * FROM seed.{0}", table));
    if (live) database.Execute(fmt::format("DROP TABLE main.{}", old));
}

}  // namespace

SchemaCheck::SchemaCheck(std::filesystem::path live, std::filesystem::path seed, int busyTimeoutMs)
    : _live(std::move(live)), _seed(std::move(seed)), _busyTimeoutMs(busyTimeoutMs) {}

std::vector<std::string> SchemaCheck::Repair() const {
    Connection database(_live, Connection::Access::Write, _busyTimeoutMs);
    database.Execute("ATTACH DATABASE ? AS seed", {_seed.string()});
    const Tables seed = ReadTables(database, "seed");
    const Tables live = ReadTables(database, "main");

    std::vector<std::string> repaired;
    for (const auto& [name, shape] : seed) {
        const auto found = live.find(name);
        if (found == live.end() || FallsShort(found->second, shape)) repaired.push_back(name);
    }
    if (repaired.empty()) return repaired;

    // Takes the write lock at once, so another writer makes this fail before any table has been
    // touched, not halfway through.
    database.Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& name : repaired) {
            const auto found = live.find(name);
            Rebuild(database, name, found == live.end() ? nullptr : &found->second, seed.at(name));
        }
        database.Execute("COMMIT");
    } catch (...) {
        // A failing rollback must not take the place of the first failure, which the `throw` below
        // passes on.
        try {
            database.Execute("ROLLBACK");
        } catch (const std::exception&) {
            // SQLite has rolled back by itself.
        }
        throw;
    }
    return repaired;
}

}  // namespace glitzway::data
