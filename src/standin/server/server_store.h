#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace SQLite {
class Database;
}

namespace glitzway::standin {

struct PlayerRecord {
    std::int64_t id = 0;
    std::string token;
    std::string createdDate;
    int maxProgress = 0;
};

/// A JSON text that a player has in a table.
struct StoredRow {
    std::int64_t player = 0;
    std::string table;
    std::string id;
    std::string data;
    /// When it was written, as the server prints times, so that texts compare as times do.
    std::string updated;
};

/// An analytics report as it came, for a developer to read.
struct StoredReport {
    /// "levelReport" and the like.
    std::string kind;
    /// Whose token it carried, or `kGuest`.
    std::int64_t sender = 0;
    std::string body;
    std::string received;
};

/// All that the stand-in server remembers, in one SQLite file that is made when it is first needed. Failures throw.
/// One store serves one request at a time; several stores may share the file, each in a thread of its own.
class ServerStore {
public:
    /// The owner of rows that belong to the server itself.
    static constexpr std::int64_t kNobody = 0;
    /// More than any row of the game, with room to spare: a larger one is refused.
    static constexpr std::size_t kLargestRow = 1 << 20;

    explicit ServerStore(std::filesystem::path file);
    ~ServerStore();

    /// Keeps all that `work` writes, or nothing of it when it throws. Work that means to write takes its turn among the
    /// writers of every store as it first touches the store; work that writes although it did not say so, and finds
    /// that another store wrote first, is done again. So it must change nothing but the store.
    engine::HttpResponse Atomically(const std::function<engine::HttpResponse()>& work, bool writes);

    PlayerRecord AddPlayer(const std::string& createdDate);
    std::optional<PlayerRecord> FindPlayer(std::int64_t id);
    std::optional<std::int64_t> FindPlayerWithToken(const std::string& token);
    void SetMaxProgress(std::int64_t player, int maxProgress);

    /// Adds the row, or replaces the one with its player, table and id. Refuses a row over `kLargestRow`.
    void Put(const StoredRow& row);
    std::optional<StoredRow> Find(std::int64_t player, const std::string& table, const std::string& id);
    std::vector<StoredRow> RowsOf(std::int64_t player);
    /// Every player's.
    std::vector<StoredRow> RowsIn(const std::string& table);

    void AddReport(const StoredReport& report);
    /// In the order in which they came.
    std::vector<StoredReport> Reports();

private:
    /// Inside a transaction, which `Atomically` ends.
    SQLite::Database& database();

    std::filesystem::path _file;
    std::unique_ptr<SQLite::Database> _database;
    bool _inTransaction = false;
    bool _writes = false;
};

}  // namespace glitzway::standin
