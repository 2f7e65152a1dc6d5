/*
 * Keeps players, their rows and the reports in an SQLite file. `Atomically` notes whether the work
 * means to write and then runs it; the first method that needs the database opens it and begins a
 * transaction, which the rest of the work shares. `Atomically` then commits, or rolls back and
 * perhaps tries again. Since nothing else commits, the other methods are to be called from inside
 * its work. The connection and the transaction flag belong to one store, so two threads must not
 * use the same store at once.
 */
#include "standin/server/server_store.h"

#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "standin/server/routes.h"

namespace glitzway::standin {
namespace {

// Each word is 32 bits written as eight hexadecimal digits, so a token has 32 characters.
constexpr int kTokenWords = 4;
constexpr int kBusyWaitMs = 10'000;
constexpr int kMostAttempts = 20;
/// A lost race waits a little longer at each attempt, so that the write that won it can finish on a busy machine:
/// about a second in all.
constexpr std::chrono::milliseconds kRetryStep{5};
// Every store runs this when it opens the file, hence IF NOT EXISTS. The key of player_rows is
// what makes `Put` replace a row instead of adding a second. `SelectRows` reads columns by
// position, so their order here must match it.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, token TEXT NOT NULL UNIQUE, created TEXT NOT NULL, max_progress INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS player_rows (
        player INTEGER, table_name TEXT, id TEXT, data TEXT, updated TEXT, PRIMARY KEY (player, table_name, id));
    CREATE TABLE IF NOT EXISTS reports (kind TEXT, sender INTEGER, body TEXT, received TEXT);
)";

std::string NewToken() {
    std::random_device entropy;
    std::string token;
    // Padding with zeros keeps the length fixed even when a word is small.
    for (int word = 0; word < kTokenWords; ++word) token += fmt::format("{:08x}", entropy());
    return token;
}

template <class... Values>
SQLite::Statement Prepare(SQLite::Database& database, const std::string& sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement;
}

// The condition becomes part of the SQL, so it must be fixed text, with a question mark for each
// value. Rows come in the order in which they were first stored.
template <class... Values>
std::vector<StoredRow> SelectRows(SQLite::Database& database, std::string_view condition, const Values&... values) {
    SQLite::Statement query =
        Prepare(database, fmt::format("SELECT * FROM player_rows WHERE {} ORDER BY rowid", condition), values...);
    std::vector<StoredRow> rows;
    while (query.executeStep()) {
        auto text = [&](int column) { return query.getColumn(column).getString(); };
        rows.push_back({query.getColumn(0).getInt64(), text(1), text(2), text(3), text(4)});
    }
    return rows;
}

/// It holds tokens, and SQLite would make it readable by everybody. Another store may be making it at the same time.
void MakeFileForOwner(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // O_EXCL lets exactly one of several stores make the file, with access for its owner alone.
    // The others get EEXIST and carry on with the file that was made.
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) {
        close(made);
    } else if (errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + file.string());
    }
}

bool LostARace(const SQLite::Exception& error) {
    return error.getErrorCode() == SQLITE_BUSY || error.getErrorCode() == SQLITE_LOCKED;
}

}  // namespace

ServerStore::ServerStore(std::filesystem::path file) : _file(std::move(file)) {}
ServerStore::~ServerStore() = default;

SQLite::Database& ServerStore::database() {
    if (!_database) {
        MakeFileForOwner(_file);
        // Without the flag to create, SQLite can only open the file made above and never makes one
        // with wider permissions.
        auto opened = std::make_unique<SQLite::Database>(_file.string(), SQLite::OPEN_READWRITE);
        // Writers of other threads take their turns: a write waits this long for the one before it.
        opened->setBusyTimeout(kBusyWaitMs);
        // A burst of small writes, such as a configuration upload of hundreds of rows, would otherwise wait for the
        // disk at every commit, and its last requests time out on a busy machine. The log takes the file's permissions.
        opened->exec("PRAGMA journal_mode = WAL");
        // With the write-ahead log, a power cut may then lose the last commits but does not damage
        // the database.
        opened->exec("PRAGMA synchronous = NORMAL");
        opened->exec(kSchema);
        // Kept only once every step has succeeded. If one throws, the member stays empty and the
        // next call starts from the beginning.
        _database = std::move(opened);
    }
    // Work that never asks for the database costs no transaction. IMMEDIATE takes the write lock
    // at once, so a writer waits its turn here and not halfway through; a plain BEGIN lets readers
    // work side by side.
    if (!_inTransaction) _database->exec(_writes ? "BEGIN IMMEDIATE" : "BEGIN");
    // Set after BEGIN has succeeded, so that a failed one is not rolled back.
    _inTransaction = true;
    return *_database;
}

// The work may run up to 20 times, so whatever it does outside the database must bear repeating.
// Only a lost race is tried again; other errors go to the caller after the rollback.
engine::HttpResponse ServerStore::Atomically(const std::function<engine::HttpResponse()>& work, bool writes) {
    _writes = writes;
    for (int attempt = 1;; ++attempt) {
        try {
            engine::HttpResponse response = work();
            // If the commit itself fails, the flag is still set, and the handler below rolls back.
            if (_inTransaction) _database->exec("COMMIT");
            _inTransaction = false;
            return response;
        } catch (const SQLite::Exception& error) {
            // `tryExec` reports a failure by its result instead of throwing, so a failed rollback
            // does not hide the error being handled.
            if (std::exchange(_inTransaction, false)) _database->tryExec("ROLLBACK");
            // A read that another store's write overtook cannot become a write: it starts again, from what is new.
            if (!LostARace(error) || attempt == kMostAttempts) throw;
            // The waits are 5, 10 and so on up to 95 ms after the nineteenth attempt, 950 ms in
            // all; the twentieth failure is thrown.
            std::this_thread::sleep_for(kRetryStep * attempt);
        } catch (...) {
            // A handler's `Refusal` passes through here, so rows that it stored before refusing
            // are undone. An upload with one bad row leaves none of its rows behind.
            if (std::exchange(_inTransaction, false)) _database->tryExec("ROLLBACK");
            throw;
        }
    }
}

PlayerRecord ServerStore::AddPlayer(const std::string& createdDate) {
    PlayerRecord player{.token = NewToken(), .createdDate = createdDate};
    // Giving NULL for an INTEGER PRIMARY KEY makes SQLite choose the id.
    Prepare(database(), "INSERT INTO players VALUES (NULL, ?, ?, 0)", player.token, createdDate).exec();
    // SQLite keeps this number for each connection, so an insert by another store cannot change
    // it.
    player.id = database().getLastInsertRowid();
    return player;
}

std::optional<PlayerRecord> ServerStore::FindPlayer(std::int64_t id) {
    SQLite::Statement query = Prepare(database(), "SELECT token, created, max_progress FROM players WHERE id = ?", id);
    if (!query.executeStep()) return std::nullopt;
    return PlayerRecord{id, query.getColumn(0).getString(), query.getColumn(1).getString(),
                        query.getColumn(2).getInt()};
}

std::optional<std::int64_t> ServerStore::FindPlayerWithToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    SQLite::Statement query = Prepare(database(), "SELECT id FROM players WHERE token = ?", token);
    return query.executeStep() ? std::optional(query.getColumn(0).getInt64()) : std::nullopt;
}

void ServerStore::SetMaxProgress(std::int64_t player, int maxProgress) {
    Prepare(database(), "UPDATE players SET max_progress = ? WHERE id = ?", maxProgress, player).exec();
}

void ServerStore::Put(const StoredRow& row) {
    // Only the data counts towards the limit, not the key or the time. The check comes before the
    // write, and the refusal undoes the request's earlier rows.
    if (row.data.size() > kLargestRow) {
        throw Refusal{413, fmt::format("A row may take at most {} bytes", kLargestRow)};
    }
    // The numbered parameters let one set of values serve both the insert and the update. An
    // update keeps the row's place in the order of `SelectRows`.
    Prepare(database(),
            "INSERT INTO player_rows VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET data = ?4, updated = ?5",
            row.player, row.table, row.id, row.data, row.updated)
        .exec();
}

std::optional<StoredRow> ServerStore::Find(std::int64_t player, const std::string& table, const std::string& id) {
    // All three parts of the primary key are given, so there is at most one row.
    const auto rows = SelectRows(database(), "player = ? AND table_name = ? AND id = ?", player, table, id);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::vector<StoredRow> ServerStore::RowsOf(std::int64_t player) {
    return SelectRows(database(), "player = ?", player);
}

// The result spans all players and ids, so the caller has to filter it further.
std::vector<StoredRow> ServerStore::RowsIn(const std::string& table) {
    return SelectRows(database(), "table_name = ?", table);
}

void ServerStore::AddReport(const StoredReport& report) {
    Prepare(database(), "INSERT INTO reports VALUES (?, ?, ?, ?)", report.kind, report.sender, report.body,
            report.received)
        .exec();
}

std::vector<StoredReport> ServerStore::Reports() {
    // The table has no key of its own, and SQLite's hidden rowid stands in for the order of
    // arrival.
    SQLite::Statement query(database(), "SELECT * FROM reports ORDER BY rowid");
    std::vector<StoredReport> reports;
    while (query.executeStep()) {
        reports.push_back({query.getColumn(0).getString(), query.getColumn(1).getInt64(),
                           query.getColumn(2).getString(), query.getColumn(3).getString()});
    }
    return reports;
}

}  // namespace glitzway::standin
