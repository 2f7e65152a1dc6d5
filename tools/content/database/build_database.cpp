/*
 * Gathers the rows of each table from YAML, checks them against one another and writes them into
 * the package as the seed database. ReadRows first collects them all by table, with the state rows
 * set apart, and only then does CheckRows follow the references between them. Problems gather in
 * the shared Build, and one found while reading cancels the checks. Last, the new seed is compared
 * byte for byte with the packaged one to settle its version.
 */
#include "content/database/build_database.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "content/database/tables.h"
#include "content/frame/build.h"
#include "content/frame/file_bytes.h"
#include "content/frame/names_check.h"
#include "content/scenes/power_up_names.h"
#include "data/database/connection.h"
#include "data/database/schema.h"
#include "engine/base/temp_folder.h"

namespace glitzway::content {
namespace {

namespace fs = std::filesystem;
using engine::ContentError;
using engine::Json;

/// Counted from here, the seconds fit the version column until 2088.
constexpr std::chrono::sys_days kVersionEpoch = std::chrono::year(2020) / 1 / 1;

// Takes a bare list, or an object whose one key is "rows"; a second key beside it is refused. Null
// passes, so an empty file counts as no rows. The result refers into `file`, because problems are
// located by the address of a node.
const Json& RowList(const Json& file) {
    const Json& rows = file.is_object() && file.size() == 1 && file.contains("rows") ? file["rows"] : file;
    if (!rows.is_array() && !rows.is_null()) throw ContentError(rows, "expected a list of rows");
    return rows;
}

// Ids are unique within a table, across all of its files. The error points at the later row and
// names the place of the earlier one, which stays.
void AddRow(std::vector<SourceRow>& rows, SourceRow row) {
    if (row.stored.id.empty()) throw ContentError(*row.node, "the row has no id");
    for (const SourceRow& earlier : rows) {
        if (earlier.stored.id != row.stored.id) continue;
        const Location first = earlier.source.Locate(earlier.node);
        throw ContentError(*row.node, fmt::format("the id '{}' is taken by {}:{}", row.stored.id,
                                                  fs::path(first.file).filename().string(), first.line));
    }
    rows.push_back(std::move(row));
}

/// A new player's rows of the states that are not left blank, by state name.
using StateRows = std::map<std::string, std::string>;

void ReadStates(Build& build, const Tables& tables, const Source& source, StateRows& states) {
    for (const Json& node : RowList(source.json())) {
        build.Check(source, [&] {
            const Json* id = node.is_object() && node.contains("id") ? &node["id"] : nullptr;
            if (!id || !id->is_string()) throw ContentError(node, "a state row is {id: the state's name, data: ...}");
            const Tables::StateReader* read = tables.FindState(id->get<std::string>());
            if (!read)
                throw ContentError(
                    *id, fmt::format("no record type is registered for the state '{}'", id->get<std::string>()));
            if (!states.emplace(id->get<std::string>(), (*read)(node)).second)
                throw ContentError(*id, "that state is given twice");
        });
    }
}

SourceTables ReadRows(Build& build, const Tables& tables, StateRows& states) {
    SourceTables rows;
    std::set<std::string> reported;
    for (const Source& source : build.Sources("database")) {
        CheckNames(build, source, PowerUpNames(), kPowerUpKind, reported);
        CheckTitleCase(build, source, CapitalisedNames(), reported);
        // The part before the first slash is the table: "shop/hats" gives "shop". Without a slash,
        // find returns npos and substr keeps the whole name.
        const std::string name = source.name().substr(0, source.name().find('/'));
        if (name == data::schema::kStateTable) {
            ReadStates(build, tables, source, states);
            continue;
        }
        // The outer Check covers the table and its list, the inner one a single row, so a bad row
        // does not keep the next from being read.
        build.Check(source, [&] {
            const Tables::Table* table = tables.Find(name);
            if (!table) throw std::runtime_error(fmt::format("no record type is registered for the table '{}'", name));
            for (const Json& node : RowList(source.json()))
                build.Check(source, [&] { AddRow(rows[name], table->read(source, node)); });
        });
    }
    return rows;
}

void CheckRows(Build& build, const Tables& tables, const SourceTables& all) {
    for (const auto& [name, rows] : all) {
        // Find has an answer here, as ReadRows adds a table only after finding it.
        const Tables::Table& table = *tables.Find(name);
        for (const SourceRow& row : rows) {
            RowCheck check(build, all, row);
            build.Check(row.source, [&] { table.check(row, check); });
        }
    }
}

/// 0 when there is no readable seed.
int VersionOf(const fs::path& seed) {
    try {
        data::Connection database(seed, data::Connection::Access::Read);
        return std::stoi(database.QueryColumn("SELECT db_version_version FROM db_version").at(0));
    } catch (const std::exception&) {
        return 0;
    }
}

int VersionForNow() {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<seconds>(system_clock::now() - kVersionEpoch).count());
}

std::string BytesOf(const data::Seed& seed) {
    const engine::TempFolder folder;
    seed.WriteTo(folder / "seed.db");
    return ReadBytes(folder / "seed.db");
}

}  // namespace

void BuildDatabase(Build& build, const Tables& tables) {
    StateRows states;
    const SourceTables all = ReadRows(build, tables, states);
    // A row that could not be read would be reported again by everything that refers to it.
    if (build.problems().empty()) CheckRows(build, tables, all);

    const std::string output = fmt::format("files/{}", data::schema::kDatabaseFile);
    const fs::path last = build.packageFolder() / output;
    // The last version goes in first: it is part of the seed's bytes, so unchanged rows can
    // compare equal only under the number they were last written with.
    data::Seed seed{.version = VersionOf(last), .stateRows = std::move(states)};
    for (const auto& [name, rows] : all) {
        for (const SourceRow& row : rows) seed.configRows[name].push_back(row.stored);
    }
    // Version 0 settles the test before ReadBytes is asked for a file that may not exist. The max
    // keeps versions rising when the clock is behind: a last version of 500 and a clock at 400
    // give 501.
    if (seed.version < 1 || BytesOf(seed) != ReadBytes(last))
        seed.version = std::max(seed.version + 1, VersionForNow());
    build.Write(output, BytesOf(seed));
}

}  // namespace glitzway::content
