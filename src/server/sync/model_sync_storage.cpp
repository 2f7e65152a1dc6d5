/*
 * Writes the rows and marks of a server answer to the local database. The three row savers return
 * their names to the response handlers, which announce them once the writing is done.
 * UpdateSyncInfo serves the download, and StoreWatermarks is the part that an upload's answer
 * shares with it. No method here opens a transaction; the download wraps its calls in one.
 */
#include "data/clock/server_time.h"
#include "data/database/i_game_db.h"
#include "engine/base/text.h"
#include "server/connection/player_identity.h"
#include "server/sync/model_sync_service.h"
#include "server/sync/sync_log.h"

namespace glitzway::server {
namespace {

void NoteRow(std::string_view kind, const ServerRow& row, data::Names& tables) {
    // Compares with the row before, so it has to run ahead of push_back. Rows of tables a, a, b
    // log two headings and leave three names.
    if (tables.empty() || tables.back() != row.table) SyncLog::Info("Got {0} updates for {0}: {1}", kind, row.table);
    SyncLog::Info("Saving {}: table={} id={} data={}", kind, row.table, row.id, SyncLog::Excerpt(row.data));
    tables.push_back(row.table);
}

}  // namespace

data::Names ModelSyncService::SaveConfigs(const ServerRows& rows) {
    data::Names tables;
    for (const ServerRow& row : rows) {
        NoteRow("config", row, tables);
        _gameDB->SaveConfig(row.table, row.id, row.data);
    }
    return tables;
}

data::Names ModelSyncService::SaveSharedState(const ServerRows& rows) {
    data::Names tables;
    for (const ServerRow& row : rows) {
        NoteRow("sharedItem", row, tables);
        _gameDB->SaveSharedState(row.table, row.id, row.data);
    }
    return tables;
}

data::Names ModelSyncService::SaveStates(const ServerRows& rows) {
    data::Names stateIds;
    for (const ServerRow& row : rows) {
        _gameDB->SyncState(row.id, row.data);
        // Listeners for states are told row ids, where the other two savers collect table names.
        stateIds.push_back(row.id);
    }
    return stateIds;
}

void ModelSyncService::UpdateSyncInfo(const SyncAnswer& answer) {
    StoreWatermarks(answer);
    StoreSyncInfo(SyncKeys::kLastConfigUpdate, answer.lastConfigUpdate);
    // The server puts its present time there.
    if (answer.lastConfigUpdate) _serverTime->Set(*answer.lastConfigUpdate);

    if (!answer.maxProgress) return;
    SyncLog::Info("ModelSync - got MaxProgress:{}", *answer.maxProgress);
    // With 12 stored, an answer of 15 is saved, while 12 or 9 changes nothing.
    if (GetMaxProgress() < *answer.maxProgress) {
        ReportMaxProgress(*answer.maxProgress);
    } else {
        SyncLog::Info("ModelSync - got a lower remote maxProgress, ignoring it");
    }
}

void ModelSyncService::StoreWatermarks(const SyncAnswer& answer) {
    StoreSyncInfo(SyncKeys::kLastStateUpdate, answer.lastStateUpdate);
    StoreSyncInfo(SyncKeys::kLastSharedStateUpdate, answer.lastSharedStateUpdate);
    StoreSyncInfo(SyncKeys::kCreatedDate, answer.createdDate);
}

void ModelSyncService::StoreSyncInfo(std::string_view key, const std::optional<std::string>& value) {
    // A mark that the answer leaves out keeps its stored value.
    if (!value) return;
    SyncLog::Info("Got {}:{}", key, *value);
    _gameDB->SaveSyncInfo(key, *value);
}

int ModelSyncService::GetMaxProgress() {
    // Zero as long as nothing that reads as a number is stored.
    return engine::ParseInt(_gameDB->LoadSyncInfo(SyncKeys::kMaxProgress)).value_or(0);
}

// Stores the value without comparing, because a switch to a player with less progress has to lower
// it.
void ModelSyncService::ReportMaxProgress(int maxProgress) {
    _gameDB->SaveSyncInfo(SyncKeys::kMaxProgress, std::to_string(maxProgress));
}

}  // namespace glitzway::server
