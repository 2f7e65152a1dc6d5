/*
 * Wraps one SQLite connection, binding every value as text and returning every column as text, and
 * sorts failures into what a caller can act on. Execute and Query both go through Prepare, and the
 * lookups for tables are built on Query. The questions about failures and FaultOf rest on
 * ResultCode, which reduces an exception to SQLite's primary code. Names cannot be bound as values
 * are, so they are quoted instead.
 */
#include "data/database/connection.h"

#include <system_error>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/text.h"

namespace glitzway::data {
namespace {

// The suffix goes inside the quotes, and a quote within the name is doubled as SQL demands: a"b
// with the suffix _id becomes "a""b_id".
std::string Quoted(std::string_view name, std::string_view suffix = {}) {
    return fmt::format("\"{}{}\"", engine::ReplaceAll(name, "\"", "\"\""), suffix);
}

template <class Values>
SQLite::Statement Prepare(SQLite::Database& database, const std::string& text, const Values& values) {
    SQLite::Statement statement(database, text);
    // SQLite numbers its parameters from 1, hence the increment before use.
    int index = 0;
    for (std::string_view value : values) statement.bind(++index, std::string(value));
    return statement;
}

// Extended codes keep the primary one in their low byte: 517, a form of busy, gives 5, which is
// SQLITE_BUSY. An exception that is not SQLite's gives SQLITE_OK, which none of the callers look
// for.
int ResultCode(const std::exception& failure) {
    constexpr int kPrimaryCodeMask = 0xFF;
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&failure);
    return sqlite ? sqlite->getErrorCode() & kPrimaryCodeMask : SQLITE_OK;
}

}  // namespace

Connection::Connection(const std::filesystem::path& file, Access access, int busyTimeoutMs) {
    // SQLite takes an empty name as a wish for a scratch database.
    if (file.empty()) throw std::logic_error("the database has not been set up");
    // Neither mode includes the flag to create, so a missing file throws instead of becoming an
    // empty database.
    const int flags = access == Access::Read ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE;
    _database = std::make_unique<SQLite::Database>(file.string(), flags, busyTimeoutMs);
}

Connection::Connection(Connection&&) noexcept = default;
// Defaulted here because the header only forward declares SQLite::Database, and unique_ptr needs
// the whole type to delete it.
Connection::~Connection() = default;

// Not for statements that return rows, at which exec throws; those go through Query.
int Connection::Execute(const std::string& statement, Values values) {
    return Prepare(*_database, statement, values).exec();
}

int Connection::Execute(const std::string& statement, std::span<const std::string> values) {
    return Prepare(*_database, statement, values).exec();
}

std::vector<Connection::Row> Connection::Query(const std::string& statement, Values values) {
    SQLite::Statement query = Prepare(*_database, statement, values);
    std::vector<Row> rows;
    while (query.executeStep()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < query.getColumnCount(); ++column)
            row.push_back(query.getColumn(column).getString());
    }
    return rows;
}

std::vector<std::string> Connection::QueryColumn(const std::string& statement, Values values) {
    std::vector<std::string> column;
    // A row that was stepped to has at least one column, so front is there to take.
    for (Row& row : Query(statement, values)) column.push_back(std::move(row.front()));
    return column;
}

bool Connection::HasTable(std::string_view name, std::string_view schemaName) {
    const std::string statement =
        fmt::format("SELECT name FROM {}.sqlite_master WHERE type = 'table' AND name = ?", Quoted(schemaName));
    return !Query(statement, {name}).empty();
}

std::vector<std::string> Connection::TablesEndingIn(std::string_view postfix) {
    std::vector<std::string> names = QueryColumn("SELECT name FROM main.sqlite_master WHERE type = 'table'");
    // Compares the ending literally, whereas in a LIKE pattern an underscore would match any
    // character.
    std::erase_if(names, [&](const std::string& name) { return !name.ends_with(postfix); });
    return names;
}

bool IsLocked(const std::exception& failure) {
    return ResultCode(failure) == SQLITE_BUSY || ResultCode(failure) == SQLITE_LOCKED;
}

bool IsCorrupt(const std::exception& failure) {
    return ResultCode(failure) == SQLITE_CORRUPT || ResultCode(failure) == SQLITE_NOTADB;
}

// SQLITE_ERROR is SQLite's general code for a bad statement, such as one that names a missing
// table or column.
bool IsRefused(const std::exception& failure) {
    const int code = ResultCode(failure);
    return code == SQLITE_ERROR || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH;
}

engine::SaveFault FaultOf(const std::exception& failure) {
    using engine::SaveFault;
    // File system failures carry their own code and are sorted by it; SQLite's codes are looked at
    // last.
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure)) {
        return engine::SaveFaultOf(system->code());
    }
    if (const auto* save = dynamic_cast<const engine::SaveError*>(&failure)) return save->fault;
    switch (ResultCode(failure)) {
        case SQLITE_FULL: return SaveFault::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: return SaveFault::ReadOnly;
        default: return SaveFault::Failed;
    }
}

// For the name state these are "state", "state_id", "state_data" and "state_sync", quotes
// included.
TableNames::TableNames(std::string_view name)
    : table(Quoted(name)), id(Quoted(name, "_id")), data(Quoted(name, "_data")), sync(Quoted(name, "_sync")) {}

}  // namespace glitzway::data
