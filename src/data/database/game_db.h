#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>

#include "data/database/connection.h"
#include "data/database/database_options.h"
#include "data/database/i_game_db.h"

namespace glitzway::data {

/// The player's SQLite file. Outside a unit of work every statement has a connection of its own, so nothing is open
/// between operations and a write is on the disk when it answers; inside one, the scope's transaction is. A change that
/// fails is tried three times. Every write's outcome is reported to `engine::SaveHealth`.
class GameDB : public IGameDB {
public:
    explicit GameDB(DatabaseOptions options = {}) : _options(options) {}

    void Terminate() override;
    void InitDB() override;
    void InitLocalDB() override;
    bool RegisterAndInitSharedState(std::string_view tableName) override;

    std::string LoadSyncInfo(std::string_view key) override;
    bool SaveSyncInfo(std::string_view key, std::string_view value) override;

    bool SetStateDataAsOutdated() override;
    bool UpdateState(std::string_view stateId, std::string_view data) override;
    bool SyncState(std::string_view stateId, std::string_view data) override;
    bool SaveState(std::string_view stateId, std::string_view data, SyncStatus stateSync);

    bool SaveConfig(std::string_view configTable, std::string_view configId, std::string_view configData) override;
    bool SaveSharedState(std::string_view table, std::string_view sharedId, std::string_view sharedData) override;

    std::optional<PlayerTables> ResetPlayerRows() override;
    int SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) override;
    SyncUpdates GetOutdatedData() override;
    int GetOutdatedData(engine::Members<std::string>& outdatedStates) override;

    std::vector<std::string> GetAllConfigTableNames() override;

    void BeginWork() override;
    WorkEnd EndWork(bool keep) override;
    bool JoinWork(const void* owner, std::function<void(WorkEnd)> ended) override;
    void SpoilWork() override;
    bool InWork() const override;

    /// Whether a write that the disk refused waits to be made.
    bool HasHeldWork() const;
    /// Tries the writes that wait once more, answering whether none is left. Reads that come before see the file
    /// without them.
    bool WriteHeldWork();

    bool TableExists(std::string_view tableName);

    /// These three throw outside the editor.
    bool DeleteConfig(std::string_view configTable, std::string_view configId);
    bool DeleteAllConfigs(std::string_view configTable);
    void IncrementLocalDBVersion();

    const std::filesystem::path& dbPath() const { return _dbPath; }

protected:
    bool ReadState(std::string_view stateId, const RowReader& read) override;
    bool ReadConfig(std::string_view table, std::string_view recordType, const RowReader& readOne) override;
    bool ReadSharedState(std::string_view table, const RowReader& readOne, std::vector<std::string>* setAside) override;
    bool WriteSharedRow(std::string_view table, std::string_view id, std::string_view data, SyncStatus status) override;
    bool DeleteRow(std::string_view table, std::string_view id) override;
    bool ClearSharedTable(std::string_view table) override;

private:
    using Rows = std::vector<Connection::Row>;

    /// A write as it was asked for, to be made again.
    struct Statement {
        std::string query;
        std::vector<std::string> values;
    };

    /// The scopes of `UnitOfWork` that are open. The transaction begins at the first statement in them, with the
    /// writes held from before.
    struct Work {
        int depth = 0;
        bool begun = false;
        bool wrote = false;
        bool failed = false;
        /// It cannot be saved whole, whatever the disk does.
        bool undo = false;
        std::unique_ptr<Connection> connection;
        std::vector<Statement> statements;
        std::vector<std::pair<const void*, std::function<void(WorkEnd)>>> joined;
    };

    void SetupDbConnectionAndStatus();
    /// Throws when the path no longer leads to the file that the game holds (`engine::SaveLock`).
    Connection ConnectDB() const;
    /// For reads alone: the file that the game holds, wherever its path now leads.
    Connection ConnectToRead() const;
    /// The open transaction's connection: none outside a scope, or when it could not begin.
    Connection* WorkConnection() const;
    /// Answers whether the transaction's rows reached the disk, and rolls it back when they did not.
    static bool FinishWork(Work& work);
    /// The body of `BeginWork` and `EndWork`, for the writes that open a scope of their own.
    void OpenWork() const;
    WorkEnd CloseWork(bool keep) const;
    /// Runs the held writes at the start of a transaction. Throws as `Connection` does.
    void ReplayHeldWork(Connection& connection) const;
    /// For a write from the server, whose scope is undone when the disk refuses it.
    void MarkFromServer() const;
    /// A write outside any scope while others are held: made in a scope of its own, after them.
    std::optional<int> ExecuteAfterHeldWork(const std::string& query, Connection::Values values, int attempts) const;
    static void ReportWrite(engine::SaveFault fault);
    /// Runs `work`, which reads, on the open transaction, or on a fresh connection. False, and logged, when it failed.
    bool WithConnection(const std::function<void(Connection&)>& work) const;
    std::optional<Rows> Select(const std::string& query, Connection::Values values = {}) const;
    /// The number of rows changed; none when the statement was given up. Only a locked file is worth another try
    /// inside a transaction.
    std::optional<int> ExecuteQueryWithLockCheck(const std::string& query, Connection::Values values = {},
                                                 int attempts = kAttempts) const;
    bool ChangesARow(const std::string& query, Connection::Values values = {}) const;

    std::vector<std::string> GetAllTableNamesWithPostfix(std::string_view postfix) const;
    bool IsTableOfKind(std::string_view table, std::string_view postfix);
    bool CanDeleteFrom(std::string_view configTable);
    bool SaveRowData(std::string_view table, std::string_view id, std::string_view data) const;
    std::optional<int> ChangeStatus(std::string_view table, SyncStatus from, SyncStatus to) const;
    Rows SelectOutdated(std::string_view table, std::string_view kind) const;
    bool KeepUnreadableRow(std::string_view owner, std::string_view text) const;
    /// Once a record, for the first screen: the player learns what has been lost, and that nothing else has. `what`
    /// says what became of the record and why; `rowId` names a row of a shared-state table.
    void TellOfAFreshStart(std::string_view owner, std::string_view what, std::string_view rowId = {});
    /// The rows of a configuration table in the database the game shipped with, by id; none when it cannot be read,
    /// or when it holds fewer than it shipped with (the table gone or emptied there too).
    std::optional<Rows> ShippedRows(std::string_view table) const;
    /// True only when the file could be read, and has no such table.
    bool LacksTable(std::string_view tableName) const;

    static constexpr int kAttempts = 3;

    DatabaseOptions _options;
    std::filesystem::path _dbPath;
    /// The database that the game shipped with, whose state rows are a new player's.
    std::filesystem::path _seedPath;
    std::vector<std::string> _listStateTables;
    mutable std::recursive_mutex _dbAccessLock;
    mutable Work _work;
    /// The writes of the scopes that the disk refused, in order.
    mutable std::vector<Statement> _held;
    std::set<std::string, std::less<>> _toldOfAFreshStart;
    bool _toldOfDamagedGame = false;
};

}  // namespace glitzway::data
