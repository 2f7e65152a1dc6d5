#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/save_health.h"

namespace SQLite {
class Database;
}

namespace glitzway::data {

/// One open SQLite file, which must exist already. Values are bound as text, and a column's own type converts them.
/// Everything throws when SQLite fails.
class Connection {
public:
    enum class Access { Read, Write };
    using Values = std::initializer_list<std::string_view>;
    using Row = std::vector<std::string>;

    Connection(const std::filesystem::path& file, Access access, int busyTimeoutMs = 0);
    Connection(Connection&&) noexcept;
    ~Connection();

    /// Answers the number of rows changed.
    int Execute(const std::string& statement, Values values = {});
    int Execute(const std::string& statement, std::span<const std::string> values);
    std::vector<Row> Query(const std::string& statement, Values values = {});
    /// The first column of every row.
    std::vector<std::string> QueryColumn(const std::string& statement, Values values = {});

    bool HasTable(std::string_view name, std::string_view schemaName = "main");
    std::vector<std::string> TablesEndingIn(std::string_view postfix);

private:
    std::unique_ptr<SQLite::Database> _database;
};

/// Whether a failure of a `Connection` means that another one holds the file, or that the file is damaged.
bool IsLocked(const std::exception& failure);
bool IsCorrupt(const std::exception& failure);
/// Whether SQLite refused a statement for what it asks, such as a constraint, rather than for the state of the disk.
bool IsRefused(const std::exception& failure);
/// What a failed write means for the player: a full disk, a file or folder that cannot be written, or anything else.
/// Also for the file system's own failures.
engine::SaveFault FaultOf(const std::exception& failure);

/// The quoted identifiers of a table of records and of its columns.
struct TableNames {
    explicit TableNames(std::string_view name);

    std::string table;
    std::string id;
    std::string data;
    std::string sync;
};

}  // namespace glitzway::data
