#pragma once

#include <filesystem>

#include "data/database/connection.h"
#include "data/database/database_options.h"
#include "data/database/i_game_db.h"

namespace glitzway::data {

/// The player's SQLite file. Every statement has a connection of its own, so nothing is open between operations and
/// a write is on the disk when it answers. A change that fails is tried three times.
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

    int SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) override;
    SyncUpdates GetOutdatedData() override;
    int GetOutdatedData(engine::Members<std::string>& outdatedStates) override;

    std::vector<std::string> GetAllConfigTableNames() override;
    bool TableExists(std::string_view tableName);

    /// These three throw outside the editor.
    bool DeleteConfig(std::string_view configTable, std::string_view configId);
    bool DeleteAllConfigs(std::string_view configTable);
    void IncrementLocalDBVersion();

    const std::filesystem::path& dbPath() const { return _dbPath; }

protected:
    bool ReadState(std::string_view stateId, const RowReader& read) override;
    bool ReadConfig(std::string_view table, std::string_view recordType, const RowReader& readOne) override;
    bool ReadSharedState(std::string_view table, const RowReader& readOne) override;
    bool WriteSharedRow(std::string_view table, std::string_view id, std::string_view data, SyncStatus status) override;
    bool DeleteRow(std::string_view table, std::string_view id) override;
    bool ClearSharedTable(std::string_view table) override;

private:
    using Rows = std::vector<Connection::Row>;

    void SetupDbConnectionAndStatus();
    Connection ConnectDB() const;
    /// Runs `work` on a fresh connection. False, and logged, when it failed.
    bool WithConnection(const std::function<void(Connection&)>& work) const;
    std::optional<Rows> Select(const std::string& query, Connection::Values values = {}) const;
    /// The number of rows changed; none when the statement was given up.
    std::optional<int> ExecuteQueryWithLockCheck(const std::string& query, Connection::Values values = {}) const;
    bool ChangesARow(const std::string& query, Connection::Values values = {}) const;

    std::vector<std::string> GetAllTableNamesWithPostfix(std::string_view postfix) const;
    bool IsTableOfKind(std::string_view table, std::string_view postfix);
    bool CanDeleteFrom(std::string_view configTable);
    bool SaveRowData(std::string_view table, std::string_view id, std::string_view data) const;
    std::optional<int> ChangeStatus(std::string_view table, SyncStatus from, SyncStatus to) const;
    Rows SelectOutdated(std::string_view table, std::string_view kind) const;
    bool KeepUnreadableRow(std::string_view owner, std::string_view text) const;

    DatabaseOptions _options;
    std::filesystem::path _dbPath;
    std::vector<std::string> _listStateTables;
};

}  // namespace glitzway::data
