#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/database/record_checks.h"
#include "data/database/record_contracts.h"
#include "engine/base/object.h"
#include "engine/types/json.h"

namespace glitzway::data {

/// Tells the player that a configuration row or table can be had from neither the player's database nor the one that
/// the game shipped with, and that installing the game again mends it.
void TellOfDamagedGame();

/// How a row stands with the server. Stored as its number.
enum class SyncStatus { Updated, Outdated, InProgress, NoChange };

/// The rows that wait for upload, as JSON text.
struct SyncUpdates {
    /// By state name.
    engine::Members<std::string> playerData;
    /// By shared-state table.
    engine::Members<std::vector<std::string>> listStateData;
};

/// How a unit of work ended. A scope that the disk refused is held: the models keep what it did, and its rows are
/// written, whole and before anything later, as soon as the disk takes a write again. A scope that cannot be saved
/// whole whatever the disk does (a write that SQLite refuses, a model that held back its save, an exception) or
/// that brought rows from the server, which still has them, is undone: rolled back, and the models put back.
enum class WorkEnd { Saved, Held, Undone };

/// The rows that belong to the player, as opposed to the configuration.
struct PlayerTables {
    std::vector<std::string> states;
    std::vector<std::string> sharedTables;
};

template <class T>
struct LoadedState {
    /// None when the row is missing, malformed, out of reach, or of no use in any field.
    std::optional<T> record;
    /// The fields of a row whose other fields could be used, and that `record` holds at their new-record values.
    std::vector<std::string> refusedFields;
    /// The row may hold data that could not be fetched, so it must not be written over.
    bool databaseFailed = false;
};

/// The only way to the local database. No row operation throws: a failure is logged and answered as false, none or 0.
/// Tables, state rows and sync keys all come with the seed and are never created here.
class IGameDB : public engine::Object {
public:
    virtual void Terminate() = 0;
    /// Installs or upgrades the player's file. Throws when that leaves no file to work on: `engine::SaveError` when the
    /// disk refused a first install.
    virtual void InitDB() = 0;
    /// Works on the seed itself. Editor only.
    virtual void InitLocalDB() = 0;
    /// False when the table takes part in uploads already.
    virtual bool RegisterAndInitSharedState(std::string_view tableName) = 0;

    virtual std::string LoadSyncInfo(std::string_view key) = 0;
    virtual bool SaveSyncInfo(std::string_view key, std::string_view value) = 0;

    /// The text of a malformed row, or of one that its record refuses, is first copied to a file beside the database,
    /// and the player is told. `check` may refuse the record too, by throwing `engine::JsonError`, when it holds what
    /// the rest of the save shows that no action made. A row refused for some of its fields alone gives the rest.
    template <IStateData T>
    LoadedState<T> LoadState(const RecordCheck<T>& check = {}) {
        KnowRecord<T>();
        LoadedState<T> loaded;
        loaded.databaseFailed = !ReadState(T::GetStateName(), [&](std::string_view row) {
            ReadRowOrItsUsableFields<T>(row, check, loaded.refusedFields,
                                        [&](T record) { loaded.record = std::move(record); });
        });
        // A row whose text could not be kept is not to be written over, so nothing of it may be taken.
        if (loaded.databaseFailed) loaded = {.databaseFailed = true};
        return loaded;
    }
    virtual bool SetStateDataAsOutdated() = 0;
    /// `Update` marks a row for upload; `Sync` marks it as equal to the server's.
    virtual bool UpdateState(std::string_view stateId, std::string_view data) = 0;
    virtual bool SyncState(std::string_view stateId, std::string_view data) = 0;

    /// In table order, without the rows that are malformed or that their record refuses, each of which is logged.
    /// Such a row, or every row of a table that has none, is taken from the database the game shipped with; where
    /// that cannot be done either, the player is told. None when the database failed.
    template <IConfigData T>
    std::optional<std::vector<T>> LoadConfig() {
        KnowRecord<T>();
        std::vector<T> records;
        auto read = [&](std::string_view row) { records.push_back(ReadRow<T>(row)); };
        if (!ReadConfig(T::GetTableName(), engine::ShortTypeName(typeid(T)), read)) return std::nullopt;
        return records;
    }
    /// Refuses any name but that of an existing "_config" table.
    virtual bool SaveConfig(std::string_view configTable, std::string_view configId, std::string_view configData) = 0;

    /// In table order, without the rows that are malformed or that their record refuses, whose texts are kept beside
    /// the database, and of which the player is told; a row refused for some of its fields alone is there with the
    /// rest. `setAside`, when given, gets the ids of those rows whose texts were kept, and that may be written over.
    /// `refuseWhole` may refuse a row, by throwing `engine::JsonError`, whatever of it could be read: one for what the
    /// game does not have, say. None when it failed.
    template <ISharedData T>
    std::optional<std::vector<T>> LoadSharedState(std::vector<std::string>* setAside = nullptr,
                                                  const RecordCheck<T>& refuseWhole = {}) {
        KnowRecord<T>();
        std::vector<T> records;
        auto read = [&](std::string_view row) {
            std::vector<std::string> refused;
            ReadRowOrItsUsableFields<T>(row, {}, refused, [&](T record) {
                if (refuseWhole) refuseWhole(record);
                records.push_back(std::move(record));
            });
        };
        if (!ReadSharedState(T::GetTableName(), read, setAside)) return std::nullopt;
        return records;
    }
    template <ISharedData T>
    bool UpdateSharedState(const T& shared) {
        return WriteSharedRow(T::GetTableName(), shared.GetId(), engine::ToJsonText(shared), SyncStatus::Outdated);
    }
    template <ISharedData T>
    bool SyncSharedState(const T& shared) {
        return WriteSharedRow(T::GetTableName(), shared.GetId(), engine::ToJsonText(shared), SyncStatus::Updated);
    }
    /// Leaves the row's status alone. Refuses any name but that of an existing "_state" table.
    virtual bool SaveSharedState(std::string_view table, std::string_view sharedId, std::string_view sharedData) = 0;
    template <ISharedData T>
    bool DeleteSharedState(const T& shared) {
        return DeleteRow(T::GetTableName(), shared.GetId());
    }
    template <ISharedData T>
    bool ClearSharedStateData() {
        return ClearSharedTable(T::GetTableName());
    }

    /// Brings every row of the player back to what a new player has: each state row to the shipped one, and every
    /// shared-state table empty. For a unit of work that then writes another player's rows. Answers the names of the
    /// states and tables, for the models to reload, or none when a row could not be changed.
    virtual std::optional<PlayerTables> ResetPlayerRows() = 0;

    /// Covers the state table and every shared one, and answers the number of rows changed in the last of them.
    virtual int SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) = 0;
    /// Hands out every `Outdated` row and marks it `InProgress`.
    virtual SyncUpdates GetOutdatedData() = 0;
    /// The same for the state table alone. Answers the number of rows marked.
    virtual int GetOutdatedData(engine::Members<std::string>& outdatedStates) = 0;
    virtual std::vector<std::string> GetAllConfigTableNames() = 0;

    /// The database's side of `UnitOfWork`, which is how callers open and close a scope. While one is open every
    /// operation runs in one transaction, and reads see the scope's own writes.
    virtual void BeginWork() = 0;
    /// Closes the innermost scope; `keep` is false when it ended by an exception. The outermost commits, or rolls back
    /// when anything in the scope failed, and answers how it ended; an inner one answers how it stands so far.
    virtual WorkEnd EndWork(bool keep) = 0;
    /// For a model that writes inside a scope: `ended` is told, once the outermost scope has ended, whether the model
    /// must put its copy back as it was before the scope (`WorkEnd::Undone`). Once per owner and scope; outside one,
    /// nothing happens and the answer is false.
    virtual bool JoinWork(const void* owner, std::function<void(WorkEnd)> ended) = 0;
    /// A save that could not be made, such as one a model held back: the scope it is in cannot be saved whole, and is
    /// undone.
    virtual void SpoilWork() = 0;
    /// Whether a scope is open.
    virtual bool InWork() const = 0;

    /// For a row from outside, before it replaces a good one: throws `engine::JsonError` when it could not be loaded
    /// again (see `RecordChecks`).
    void CheckRow(std::string_view tableOrState, std::string_view row) const {
        engine::Static<RecordChecks>().Check(tableOrState, row);
    }

protected:
    /// Turns JSON text into records, or throws `engine::JsonError`.
    using RowReader = std::function<void(std::string_view)>;

    /// These three answer false when the database failed.
    virtual bool ReadState(std::string_view stateId, const RowReader& read) = 0;
    virtual bool ReadConfig(std::string_view table, std::string_view recordType, const RowReader& readOne) = 0;
    virtual bool ReadSharedState(std::string_view table, const RowReader& readOne,
                                 std::vector<std::string>* setAside) = 0;
    virtual bool WriteSharedRow(std::string_view table, std::string_view id, std::string_view data,
                                SyncStatus status) = 0;
    virtual bool DeleteRow(std::string_view table, std::string_view id) = 0;
    virtual bool ClearSharedTable(std::string_view table) = 0;
};

}  // namespace glitzway::data
